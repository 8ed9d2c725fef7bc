/*
 * Registers the particle switch, whose working code is in the header.
 */
#include "game/world/upgrader/WandUpgradeEffects.h"

namespace game {

REGISTER_COMPONENT(WandUpgradeEffects);

} // namespace game
