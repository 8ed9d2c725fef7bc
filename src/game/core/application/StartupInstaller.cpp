/*
 * Registers the installer as a component, so that scenes can hold it.
 */
#include "game/core/application/StartupInstaller.h"

namespace game {

REGISTER_COMPONENT(StartupInstaller);

} // namespace game
