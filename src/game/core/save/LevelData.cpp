/*
 * Ties the fields of a level's record to their keys in the save. A level's description takes in
 * that of its tile openers, which in turn takes in their resource amounts.
 */
#include "game/core/save/LevelData.h"

namespace game {

void TileOpenerSaveData::Describe(Fields& fields) {
    fields.Optional("Id", Id);
    fields.Optional("IsUsed", IsUsed);
    fields.Optional("ResourceSaveData", ResourceSaveData);
}

void LevelData::Describe(Fields& fields) {
    fields.Optional("LastVisitedTileId", LastVisitedTileId);
    fields.Optional("AllOpenedTilesId", AllOpenedTilesId);
    fields.Optional("UsedRewardResourceId", UsedRewardResourceId);
    fields.Optional("TileOpenersData", TileOpenersData);
    fields.Optional("SingleUseEntity", SingleUseEntity);
}

} // namespace game
