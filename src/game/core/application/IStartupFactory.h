#pragma once

#include "game/Prelude.h"
#include "game/core/pools/GameResourceModelsPool.h"

namespace game {

/// Does the work that is needed once in a run, in the start-up scene.
class IStartupFactory {
public:
    virtual ~IStartupFactory() = default;

    virtual Task<> Initialize() = 0;

    /// The catalogue of resources, which stands from `OnInitialize` to the end of the run.
    virtual game::GameResourceModelsPool& GameResourceModelsPool() const = 0;

    /// Raised once, before the first level's scene is loaded.
    Event<> OnInitialize;
};

} // namespace game
