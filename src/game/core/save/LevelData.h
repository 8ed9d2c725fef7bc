#pragma once

#include "game/Prelude.h"
#include "game/core/save/ResourcesData.h"
#include "game/core/save/StoredList.h"
#include "game/core/save/StoredValue.h"

namespace game {

/// How far one tile opener has been paid.
struct TileOpenerSaveData {
    StoredValue<int> Id;
    StoredValue<bool> IsUsed;
    StoredList<game::ResourceSaveData> ResourceSaveData;

    void Describe(Fields& fields);
};

/// What the player has done in one level. The ids are those of the objects' `IdProperty`.
struct LevelData {
    StoredValue<int> LastVisitedTileId;
    StoredList<int> AllOpenedTilesId;
    /// The rewarded pedestals that have been used.
    StoredList<int> UsedRewardResourceId;
    StoredList<TileOpenerSaveData> TileOpenersData;
    /// The one-time objects that have been used.
    StoredList<int> SingleUseEntity;

    void Describe(Fields& fields);
};

} // namespace game
