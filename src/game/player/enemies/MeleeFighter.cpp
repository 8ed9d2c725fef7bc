/*
 * Sets up a fighter whose attack covers an arc, giving the chase, the hit and the telegraph the
 * same distance so that they agree.
 */
#include "game/player/enemies/MeleeFighter.h"

#include "game/player/PlayerBehaviour.h"

namespace game {

void MeleeFighter::Describe(Fields& fields) {
    Fighter::Describe(fields);
    fields.Required("_meleeAttack", _meleeAttack);
    fields.Optional("_attackAngle", _attackAngle);
    fields.Optional("_attackDistance", _attackDistance);
    fields.Check(_attackRegion->GetComponent<ArcTelegraph>(), "_attackRegion must be an ArcTelegraph");
}

void MeleeFighter::Death() {
    Fighter::Death();
    // Leaving the state here runs its Exit at death instead of at the next respawn.
    SetState(nullptr);
}

void MeleeFighter::OnInitialize() {
    _chacePlayerState.SetDistanceToStop(_attackDistance);
    // The attack takes half the angle and the telegraph the whole: 90 becomes 45 here.
    _meleeAttack.SetReach(_attackDistance, _attackAngle / 2);
    _attackRegion->RequireComponent<ArcTelegraph>().SetShape(_attackAngle, _attackDistance);
    // Called last, because it already enters the wait state.
    Fighter::OnInitialize();
}

bool MeleeFighter::WantsToChase() const {
    return Player().IsAlive() && !Player().OnAnimated;
}

REGISTER_COMPONENT(MeleeFighter);

} // namespace game
