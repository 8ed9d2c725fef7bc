/*
 * Raises OnVidovodSaved when the player enters, switching its collider off beforehand so that
 * listeners run with the trigger already closed, and deactivates its node last.
 */
#include "game/story/quests/VidovodSaveTrigger.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

void VidovodSaveTrigger::OnFirstFrame() {
    _collider = GetComponent<Collider>();
}

void VidovodSaveTrigger::OnTriggerEntered(Collider& other) {
    if (!other.GetComponent<PlayerBehaviour>()) return;
    if (_collider) _collider->SetEnabled(false);
    OnVidovodSaved.Raise();
    GetNode().SetActive(false);
}

REGISTER_COMPONENT(VidovodSaveTrigger);

} // namespace game
