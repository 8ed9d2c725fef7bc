/*
 * Switches the zone off, its collider first and then its node.
 */
#include "game/world/zones/InvisiblePlayerTriggerZone.h"

namespace game {

void InvisiblePlayerTriggerZone::Disable() {
    Area().SetEnabled(false);
    GetNode().SetActive(false);
}

REGISTER_COMPONENT(InvisiblePlayerTriggerZone);

} // namespace game
