/*
 * Runs the one-time start-up work behind the loading screen. Initialize is the way in: it hooks up
 * the screen found in the scene and shows it, starts the time services, then waits for the pool of
 * resource models before it starts the ads and raises OnInitialize.
 */
#include "game/core/application/StartupFactory.h"

#include "engine/app/Lifecycle.h"
#include "game/ads/AdController.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/application/SceneLoading.h"
#include "game/core/loading/ILoadingScreenService.h"
#include "game/core/loading/LoadingScreenBehaviour.h"
#include "game/core/time/ApplicationTimeStampService.h"
#include "game/core/time/PlayTimeService.h"

namespace game {

StartupFactory::StartupFactory(ILoadingScreenService& loadingScreenService,
                               ApplicationTimeStampService& applicationTimeStampService,
                               PlayTimeService& playTimeService)
    : _loadingScreenService(&loadingScreenService),
      _applicationTimeStampService(&applicationTimeStampService),
      _playTimeService(&playTimeService) {}

Task<> StartupFactory::Initialize() {
    Global<Lifecycle>().targetFrameRate = TargetFrameRate;
    // The service is handed its screen first, so that the next call has an instance to show.
    RegisterLoadingScreen();
    _loadingScreenService->ShowSceneLoadingScreenInstantly(LoadingScreenType::Default);
    _applicationTimeStampService->Init();
    _playTimeService->Initialize();
    // Start-up waits here, so listeners of OnInitialize find the pool in place.
    co_await RegisterGameResourceModelsPool();
    AdController::Instance()->Initialize();
    OnInitialize.Raise();
}

void StartupFactory::RegisterLoadingScreen() {
    auto& screen = RequireInScene<LoadingScreenBehaviour>();
    // Lets the screen outlive the scene it was found in, since later scene loads show it again.
    screen.GetNode().SurviveSceneLoads();
    _loadingScreenService->SetBehaviourInstance(screen);
}

Task<> StartupFactory::RegisterGameResourceModelsPool() {
    const Template catalogue =
        co_await LoadTemplateAsync(std::string(AssetKeys::TemplateKeys::GameResourceModelsPoolKey));
    _gameResourceModelsPool = catalogue.Instantiate<game::GameResourceModelsPool>();
    _gameResourceModelsPool->GetNode().SurviveSceneLoads();
}

} // namespace game
