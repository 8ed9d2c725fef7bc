/*
 * Turns trigger contacts into events: a collider that enters or leaves raises DetectedPlayer or
 * PlayerEscaped if it yields a PlayerBehaviour, and is ignored otherwise.
 */
#include "game/player/enemies/PlayerDetector.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

void PlayerDetector::OnTriggerEntered(Collider& other) {
    if (auto* player = other.GetComponent<PlayerBehaviour>()) DetectedPlayer.Raise(*this, *player);
}

void PlayerDetector::OnTriggerExited(Collider& other) {
    if (auto* player = other.GetComponent<PlayerBehaviour>()) PlayerEscaped.Raise(*this, *player);
}

REGISTER_COMPONENT(PlayerDetector);

} // namespace game
