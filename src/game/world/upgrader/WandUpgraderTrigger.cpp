/*
 * Tells the upgrade station when the player's collider enters or leaves this area, and ignores
 * other colliders.
 */
#include "game/world/upgrader/WandUpgraderTrigger.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBehaviour.h"
#include "game/world/upgrader/WandUpgrade.h"

namespace game {

void WandUpgraderTrigger::OnTriggerEntered(Collider& other) {
    if (other.GetComponent<PlayerBehaviour>()) WandUpgrade::Instance()->EnterZone(*buttonPos);
}

void WandUpgraderTrigger::OnTriggerExited(Collider& other) {
    // The station is asked for only while it exists, so a late exit does nothing.
    if (other.GetComponent<PlayerBehaviour>() && WandUpgrade::HasInstance()) WandUpgrade::Instance()->ExitZone();
}

REGISTER_COMPONENT(WandUpgraderTrigger);

} // namespace game
