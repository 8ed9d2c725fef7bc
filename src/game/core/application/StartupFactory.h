/*
 * Declares the factory that carries out the start-up work and afterwards hands out the pool of
 * resource models that it loaded.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/application/IStartupFactory.h"

namespace game {

class ApplicationTimeStampService;
class ILoadingScreenService;
class PlayTimeService;

/// Puts up the loading screen, starts the clocks and loads the catalogue of resources.
class StartupFactory final : public IStartupFactory, public Object {
public:
    StartupFactory(ILoadingScreenService& loadingScreenService,
                   ApplicationTimeStampService& applicationTimeStampService, PlayTimeService& playTimeService);

    Task<> Initialize() override;
    // Dereferences without a check, so it may be called only once Initialize has loaded the pool.
    game::GameResourceModelsPool& GameResourceModelsPool() const override { return *_gameResourceModelsPool; }

private:
    static constexpr int TargetFrameRate = 60;

    void RegisterLoadingScreen();
    Task<> RegisterGameResourceModelsPool();

    Ref<game::GameResourceModelsPool> _gameResourceModelsPool;
    // These three are borrowed from the constructor's references, so the services must outlive the
    // factory.
    ILoadingScreenService* _loadingScreenService;
    ApplicationTimeStampService* _applicationTimeStampService;
    PlayTimeService* _playTimeService;
};

} // namespace game
