/*
 * Binds the loader eagerly, so it is created without anything asking for it.
 */
#include "game/core/application/BootInstaller.h"

#include "game/core/application/BootLoader.h"

namespace game {

void BootInstaller::InstallBindings(Container& container) {
    container.BindEager<BootLoader>();
}

REGISTER_COMPONENT(BootInstaller);

} // namespace game
