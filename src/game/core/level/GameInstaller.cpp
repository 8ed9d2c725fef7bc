/*
 * Binds the level's drop and pool services to their interfaces, and hands the container to the
 * inject service.
 */
#include "game/core/level/GameInstaller.h"

#include "game/core/application/IInjectService.h"
#include "game/core/application/IStartupFactory.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/pools/GamePoolService.h"
#include "game/world/resources/GameResourceDropService.h"

namespace game {

void GameInstaller::InstallBindings(Container& container) {
    container.Bind<GameResourceDropService, IGameResourceDropService>();
    container.BindEager<GamePoolService, IGamePoolService>();
}

void GameInstaller::Construct(Container& container, IInjectService& injectService) {
    // `GameFactory` injects the tiles, enemies and controller through this same service, so it
    // needs the level's container before a build starts.
    injectService.Set(container);
}

REGISTER_COMPONENT(GameInstaller);

} // namespace game
