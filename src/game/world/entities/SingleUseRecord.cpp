/*
 * Writes an object's id into the level's save record.
 */
#include "game/world/entities/SingleUseRecord.h"

#include "game/core/save/ISaveLoadService.h"

namespace game {

void SingleUseRecord::MarkUsed(ISaveLoadService& saveLoadService) const {
    // An id is added once, and a repeated call does not force another save.
    if (!level || IsUsed()) return;
    level->SingleUseEntity.Add(id);
    saveLoadService.ForceSave();
}

} // namespace game
