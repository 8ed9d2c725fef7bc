/*
 * Loads the start-up scene, runs the factory's work in it, then enters the game at the saved
 * level. The order counts, since the factory looks for its loading screen in the scene.
 */
#include "game/core/application/StartupState.h"

#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/application/ISceneLoadService.h"
#include "game/core/application/IStartupFactory.h"
#include "game/core/save/ISaveLoadService.h"

namespace game {

StartupState::StartupState(ApplicationStateMachine& applicationStateMachine, ISceneLoadService& sceneLoadService,
                           IStartupFactory& startupFactory, ISaveLoadService& saveLoadService)
    : _applicationStateMachine(&applicationStateMachine),
      _sceneLoadService(&sceneLoadService),
      _startupFactory(&startupFactory),
      _saveLoadService(&saveLoadService) {}

Task<> StartupState::Enter() {
    co_await _sceneLoadService->LoadSceneAsync(std::string(AssetKeys::SceneKeys::StartupSceneKey));
    co_await _startupFactory->Initialize();
    EnterToGame();
}

void StartupState::EnterToGame() {
    // A level without a scene key gives an empty optional, skips the check below and is passed on
    // unchanged. Only a key whose scene does not exist leads back to Intro.
    LevelType level = _saveLoadService->Data().GameData.CurrentLevel.Value();
    // A save from a build with more levels than this one starts again at the beginning.
    if (const auto scene = AssetKeys::SceneKeys::LevelTypeToAssetKey(level); scene && !Scene::Exists(*scene)) {
        Log::Warning("There is no scene for the saved level {}; starting at {}", EnumName(level),
                     EnumName(LevelType::Intro));
        level = LevelType::Intro;
    }
    _applicationStateMachine->Enter<GameState>(level, LoadingScreenType::Default);
}

} // namespace game
