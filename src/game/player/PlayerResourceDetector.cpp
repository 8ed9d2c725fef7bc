/*
 * Reports a resource item at the moment its collider enters the trigger, so one that enters while
 * `Collect` is off is skipped.
 */
#include "game/player/PlayerResourceDetector.h"

#include "engine/physics/Collider.h"

namespace game {

void PlayerResourceDetector::OnTriggerEntered(Collider& other) {
    auto* item = other.GetComponent<AbsorbingGameResource>();
    if (Collect && item && !item->IsInFlight()) DetectedResource.Raise(*item);
}

REGISTER_COMPONENT(PlayerResourceDetector);

} // namespace game
