/*
 * Fills the container with the application's services, most of them under the interface that their
 * users ask for. The three steps only register bindings, and together they supply what the state
 * machine's constructor takes.
 */
#include "game/core/application/ApplicationInstaller.h"

#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/application/InjectedTemplatesService.h"
#include "game/core/application/SceneLoadService.h"
#include "game/core/application/StartupFactory.h"
#include "game/core/level/GameFactory.h"
#include "game/core/loading/LoadingScreenService.h"
#include "game/core/save/SaveLoadService.h"
#include "game/core/time/ApplicationTimeStampService.h"
#include "game/core/time/PlayTimeService.h"
#include "game/services/analytics/AnalyticsService.h"

namespace game {

void ApplicationInstaller::InstallBindings(Container& container) {
    InstallCore(container);
    InstallService(container);
    InstallFactories(container);
}

void ApplicationInstaller::InstallCore(Container& container) {
    // Its constructor takes factories and scene services that the two later steps bind, so it can
    // be built only once all three have run.
    container.BindEager<ApplicationStateMachine>();
    container.BindEager<SaveLoadService, ISaveLoadService>();
}

void ApplicationInstaller::InstallService(Container& container) {
    container.Bind<SceneLoadService, ISceneLoadService>();
    container.Bind<InjectedTemplatesService, IInjectService>();
    container.Bind<LoadingScreenService, ILoadingScreenService>();
    // Bound without an interface, as is `PlayTimeService`, so users ask for the concrete class.
    container.Bind<ApplicationTimeStampService>();
    container.Bind<PlayTimeService>();
    container.Bind<AnalyticsService, IAnalyticsService>();
}

void ApplicationInstaller::InstallFactories(Container& container) {
    container.Bind<StartupFactory, IStartupFactory>();
    container.Bind<GameFactory, IGameFactory>();
}

} // namespace game
