#pragma once

#include <tuple>

#include "game/Prelude.h"
#include "game/core/application/GameState.h"
#include "game/core/application/StartupState.h"

namespace game {

/// Takes the application from start-up into the game, and from level to level:
///
///     stateMachine->Enter<GameState>(LevelType::Hub, LoadingScreenType::Default);
///
/// `Enter` returns at once while the entry runs on. An entry that fails is logged and ends there.
class ApplicationStateMachine final : public TaskOwner {
public:
    ApplicationStateMachine(ISceneLoadService& sceneLoadService, ILoadingScreenService& loadingScreenService,
                            IStartupFactory& startupFactory, IGameFactory& gameFactory,
                            ISaveLoadService& saveLoadService);

    template <std::derived_from<IState> TState>
    void Enter() {
        StartTask(ChangeState<TState>().Enter());
    }

    template <std::derived_from<IGameState> TState>
    void Enter(LevelType levelType, LoadingScreenType loadingScreenType) {
        StartTask(ChangeState<TState>().Enter(levelType, loadingScreenType));
    }

private:
    template <class TState>
    TState& ChangeState() {
        if (_activeState) _activeState->Exit();
        TState& state = GetState<TState>();
        _activeState = &state;
        return state;
    }

    template <class TState>
    TState& GetState() const {
        return *std::get<std::unique_ptr<TState>>(_states);
    }

    std::tuple<std::unique_ptr<StartupState>, std::unique_ptr<GameState>> _states;
    IStateBase* _activeState = nullptr;
};

} // namespace game
