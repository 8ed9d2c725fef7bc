#include "game/core/application/GameState.h"

#include "engine/platform/Memory.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/application/ISceneLoadService.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/loading/ILoadingScreenService.h"
#include "game/core/save/ISaveLoadService.h"

namespace game {

GameState::GameState(IGameFactory& gameFactory, ISceneLoadService& sceneLoadService,
                     ILoadingScreenService& loadingScreenService, ISaveLoadService& saveLoadService)
    : _gameFactory(&gameFactory),
      _sceneLoadService(&sceneLoadService),
      _loadingScreenService(&loadingScreenService),
      _saveLoadService(&saveLoadService) {}

Task<> GameState::Enter(LevelType levelType, LoadingScreenType loadingScreenType) {
    const std::optional<std::string_view> scene = AssetKeys::SceneKeys::LevelTypeToAssetKey(levelType);
    if (!scene) co_return;
    // A level that this build lacks would leave the loading screen up for good; the player stays where they are.
    if (!Scene::Exists(*scene)) {
        Log::Error("There is no scene for the level {}", EnumName(levelType));
        co_return;
    }
    if (_entryUnderWay) {
        Log::Info("Ignoring the request to enter {}: another level is being loaded", EnumName(levelType));
        co_return;
    }

    Object entry;
    _entryUnderWay = entry;
    SetLevelData(levelType);
    co_await WhenAll(_loadingScreenService->ShowSceneLoadingScreenSmoothly(loadingScreenType),
                     _sceneLoadService->LoadSceneAsync(std::string(*scene)));
    co_await _gameFactory->Initialize(levelType);
    // What only the last level showed goes before this one is first drawn, which makes its own meshes and pictures.
    // Sprites go first: theirs hold models.
    Asset<Sprite>::ReleaseUnused();
    Asset<Model>::ReleaseUnused();
    ReturnFreedMemory();

    // The player can act from the first frame of the fade-out, and may leave again before it ends.
    _entryUnderWay = nullptr;
    co_await _loadingScreenService->HideSceneLoadingScreenSmoothly();
}

void GameState::SetLevelData(LevelType levelType) {
    auto& levels = _saveLoadService->Data().LevelsData;
    if (!levels.ContainsKey(levelType)) levels.SetValue(levelType, LevelData());
}

} // namespace game
