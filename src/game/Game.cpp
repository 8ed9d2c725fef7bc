/*
 * Brings the game up in a fixed order that ends with loading the boot scene, and tells whether a
 * level is ready by asking two services in the project container.
 */
#include "game/Game.h"

#include "game/core/application/ApplicationInstaller.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/loading/ILoadingScreenService.h"
#include "game/core/presentation/safearea/SafeAreaAnchors.h"
#include "game/services/Services.h"

namespace game {

void StartGame() {
    TessaroExtensions::SafeArea::Refresh();
    StartServices();
    Container& project = Scene::ProjectContainer();
    ApplicationInstaller::InstallBindings(project);
    project.Start();
    Scene::LoadNow(std::string(AssetKeys::SceneKeys::BootSceneKey));
}

bool IsLevelReady() {
    Container& project = Scene::ProjectContainer();
    // A built level can still be covered by the loading screen, so both must agree.
    return project.Get<IGameFactory>().IsLevelBuilt() && project.Get<ILoadingScreenService>().IsHidden();
}

} // namespace game
