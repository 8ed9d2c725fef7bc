#pragma once

#include "game/Prelude.h"
#include "game/core/save/SaveLoadData.h"

namespace game {

/// Holds the saved records for the whole run. Change them in place: the next autosave writes them.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    virtual SaveLoadData& Data() = 0;
    virtual game::RewardData& RewardData() = 0;

    /// Saves at once, for a change that must not wait for the autosave.
    virtual void ForceSave() = 0;
};

} // namespace game
