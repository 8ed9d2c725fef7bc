#pragma once

#include "game/Prelude.h"
#include "game/core/helpers/IdProperty.h"
#include "game/core/save/LevelData.h"

namespace game {

class ISaveLoadService;

/// What the save knows of one object that can be used only once. Without a level record it knows and keeps nothing.
class SingleUseRecord {
public:
    SingleUseRecord() = default;
    SingleUseRecord(LevelData* level, const IdProperty& idProperty) : level(level), id(idProperty.Id()) {}

    bool IsUsed() const { return level && level->SingleUseEntity.Contains(id); }
    void MarkUsed(ISaveLoadService& saveLoadService) const;

private:
    /// Kept rather than looked up, since an item in flight lands while its level is already being left.
    LevelData* level = nullptr;
    int id = 0;
};

} // namespace game
