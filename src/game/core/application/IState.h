#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"
#include "game/core/loading/LoadingScreenType.h"

namespace game {

/// A state of the application.
class IStateBase {
public:
    virtual ~IStateBase() = default;

    virtual void Exit() = 0;
};

/// A state that is entered without arguments.
class IState : public IStateBase {
public:
    virtual Task<> Enter() = 0;
};

/// A state that is entered with a level.
class IGameState : public IStateBase {
public:
    virtual Task<> Enter(LevelType levelType, LoadingScreenType loadingScreenType) = 0;
};

} // namespace game
