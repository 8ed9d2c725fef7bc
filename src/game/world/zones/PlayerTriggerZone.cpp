/*
 * Narrows the collider's enter and exit callbacks to the player and passes both through Cross,
 * which raises the matching event and then calls the subclass hook.
 */
#include "game/world/zones/PlayerTriggerZone.h"

#include "game/player/PlayerBehaviour.h"

namespace game {

void PlayerTriggerZone::Describe(Fields& fields) {
    fields.Optional("triggerType", triggerType);
    fields.Check(GetComponent<Collider>(), "a zone needs a collider on its node");
}

void PlayerTriggerZone::Enable() {
    Area().SetEnabled(true);
    GetNode().SetActive(true);
}

void PlayerTriggerZone::OnFirstFrame() {
    Area().SetTrigger(true);
}

void PlayerTriggerZone::OnTriggerEntered(Collider& other) {
    Cross(other, true);
}

void PlayerTriggerZone::OnTriggerExited(Collider& other) {
    Cross(other, false);
}

void PlayerTriggerZone::Cross(const Collider& other, bool isInside) {
    // Entry and exit are spent separately, so a zone that fires once still reports one of each.
    bool& isSpent = isInside ? _onEnterTrigger : _onExitTrigger;
    if (isSpent || !other.GetComponent<PlayerBehaviour>()) return;
    // Set before the event is raised, so a handler that causes another crossing cannot make it
    // fire again.
    isSpent = FiresOnce();
    (isInside ? OnEnter : OnExit).Raise();
    OnPlayerCrossed(isInside);
}

} // namespace game
