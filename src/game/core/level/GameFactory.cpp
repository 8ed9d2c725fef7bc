#include "game/core/level/GameFactory.h"

#include "game/core/application/IInjectService.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

GameFactory::GameFactory(ISaveLoadService& saveLoadService, IInjectService& injectService,
                         IAnalyticsService& analyticsService)
    : _saveLoadService(&saveLoadService), _injectService(&injectService), _analyticsService(&analyticsService) {
    Scene::OnUnloading().Subscribe(*this, &GameFactory::ForgetLevel);
}

Task<> GameFactory::Initialize(LevelType levelType) {
    co_await InitializeGameController(levelType);
    _analyticsService->StartStageEvent();
    // Set first, for the components that a listener activates.
    _isLevelBuilt = true;
    OnInitialize.Raise();
}

GameController& GameFactory::GameController() const {
    if (!_gameController) throw std::logic_error("no level has been built yet");
    return *_gameController;
}

LevelData* GameFactory::CurrentLevelData() const {
    return _loadedLevel ? _saveLoadService->Data().LevelsData.TryGetValue(*_loadedLevel) : nullptr;
}

Task<> GameFactory::InitializeGameController(LevelType levelType) {
    _loadedLevel = levelType;
    SaveLevelType(levelType);

    _gameController = std::make_unique<game::GameController>(levelType);
    _injectService->Inject(*_gameController);
    co_await _gameController->Initialize();
}

void GameFactory::SaveLevelType(LevelType levelType) {
    _saveLoadService->Data().GameData.CurrentLevel.SetValue(levelType);
    _saveLoadService->ForceSave();
}

void GameFactory::ForgetLevel() {
    _loadedLevel.reset();
    _isLevelBuilt = false;
}

} // namespace game
