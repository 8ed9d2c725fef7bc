/*
 * Builds a level and tracks whether one is ready. `Initialize` records the level in the save,
 * gathers or creates the parts, joins them in a `GameController` and awaits its start; only then
 * does it report the stage and raise `OnInitialize`. Unloading the scene clears the level and the
 * ready flag.
 */
#include "game/core/level/GameFactory.h"

#include "game/core/application/AssetKeys.h"
#include "game/core/application/IInjectService.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/player/enemies/EnemyController.h"
#include "game/player/spells/SpellsController.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "game/world/tiles/TilesController.h"

namespace game {

GameFactory::GameFactory(ISaveLoadService& saveLoadService, IInjectService& injectService,
                         IAnalyticsService& analyticsService)
    : _saveLoadService(&saveLoadService), _injectService(&injectService), _analyticsService(&analyticsService) {
    Scene::OnUnloading().Subscribe(*this, &GameFactory::ForgetLevel);
}

Task<> GameFactory::Initialize(LevelType levelType) {
    // Returns only after the controller's own start, including its settling delay, so the stage
    // event does not count a level still being built.
    co_await InitializeGameController(levelType);
    _analyticsService->StartStageEvent();
    // Set first, for the components that a listener activates.
    _isLevelBuilt = true;
    OnInitialize.Raise();
}

GameController& GameFactory::GameController() const {
    // Throws until the first build has stored a controller, which happens before `IsLevelBuilt`
    // turns true.
    if (!_gameController) throw std::logic_error("no level has been built yet");
    return *_gameController;
}

LevelData* GameFactory::CurrentLevelData() const {
    // Null when no level is loaded, or when the save has no entry for it; callers must check.
    return _loadedLevel ? _saveLoadService->Data().LevelsData.TryGetValue(*_loadedLevel) : nullptr;
}

Task<> GameFactory::InitializeGameController(LevelType levelType) {
    // Set before the parts are made, so that `CurrentLevelData` already answers for this level
    // while they initialise.
    _loadedLevel = levelType;
    SaveLevelType(levelType);

    std::unique_ptr<TilesController> tiles = InstantiateTilesController();
    const Ref<PlayerBehaviour> player = RegisterPlayerBehaviour();
    std::unique_ptr<EnemyController> enemies = InstantiateEnemyController();
    // The build may suspend at each template load, so the tiles and enemies wait in local owners
    // until the controller takes them.
    const auto camera =
        co_await LoadAndInstantiate<CameraController>(std::string(AssetKeys::TemplateKeys::CameraControllerKey));
    const auto spells =
        co_await LoadAndInstantiate<SpellsController>(std::string(AssetKeys::TemplateKeys::SpellsController));

    // Stored before it is initialised, so that parts can reach it through `GameController()`
    // during their start. A controller from an earlier build is destroyed here.
    _gameController = std::make_unique<game::GameController>(levelType, std::move(tiles), *camera, *player, *spells,
                                                             std::move(enemies));
    _injectService->Inject(*_gameController);
    co_await _gameController->Initialize();
}

std::unique_ptr<TilesController> GameFactory::InstantiateTilesController() const {
    auto tiles = std::make_unique<TilesController>();
    // Injected before the controller receives it, so its services are there when `Initialize`
    // runs.
    _injectService->Inject(*tiles);
    return tiles;
}

std::unique_ptr<EnemyController> GameFactory::InstantiateEnemyController() const {
    auto enemies = std::make_unique<EnemyController>();
    _injectService->Inject(*enemies);
    return enemies;
}

PlayerBehaviour& GameFactory::RegisterPlayerBehaviour() {
    // The player must already stand in the scene, unlike the camera and spells, which come from
    // templates.
    return RequireInScene<PlayerBehaviour>();
}

void GameFactory::SaveLevelType(LevelType levelType) {
    _saveLoadService->Data().GameData.CurrentLevel.SetValue(levelType);
    // Saves at once, before the build goes on.
    _saveLoadService->ForceSave();
}

// Leaves `_gameController` in place; the next build replaces it.
void GameFactory::ForgetLevel() {
    _loadedLevel.reset();
    _isLevelBuilt = false;
}

} // namespace game
