/*
 * Builds both application states once, so every level entry reuses the same `GameState`.
 */
#include "game/core/application/ApplicationStateMachine.h"

namespace game {

// `StartupState` receives the machine before `_states` is complete, so its constructor must not
// enter a state through it.
ApplicationStateMachine::ApplicationStateMachine(ISceneLoadService& sceneLoadService,
                                                 ILoadingScreenService& loadingScreenService,
                                                 IStartupFactory& startupFactory, IGameFactory& gameFactory,
                                                 ISaveLoadService& saveLoadService)
    : _states(std::make_unique<StartupState>(*this, sceneLoadService, startupFactory, saveLoadService),
              std::make_unique<GameState>(gameFactory, sceneLoadService, loadingScreenService, saveLoadService)) {}

} // namespace game
