/*
 * Fades a weight between 0 and 1 for a set of aim constraints, up while there is a target and down
 * after it goes. Given a _playerCombat, it also passes that component's target changes on to the
 * player's animator, clearing its own target each time.
 */
#include "game/player/combat/WandCombatTarget.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/presentation/PlayerAnimator.h"

namespace game {

void WandCombatTarget::Describe(Fields& fields) {
    fields.Optional("_playerCombat", _playerCombat);
    fields.Optional("_constrains", _constrains);
    fields.Optional("_timeToFullWeight", _timeToFullWeight);
    fields.Optional("_turnOffSpeedMultiplyer", _turnOffSpeedMultiplyer);
    fields.Check(_timeToFullWeight > 0, "_timeToFullWeight must be above 0");
}

void WandCombatTarget::SetCombatTarget(CombatTarget* target) {
    _target = target;
    // OnFrame turns the node off once the fade-out ends, so a new target has to turn it on again;
    // null leaves it on to fade.
    if (target) GetNode().SetActive(true);
}

void WandCombatTarget::OnFirstFrame() {
    SetWeight(0);
    if (!_playerCombat) return;
    _origin = _playerCombat->GetNode();
    _playerCombat->CombatTargetChanged.Subscribe(*this, &WandCombatTarget::OnPlayerTargetSet);
}

void WandCombatTarget::OnFrame() {
    // With the defaults of 0.5 and 2, a frame of 0.1 adds 0.2 with a target and takes off 0.4
    // without. The sign of the multiplier does not matter.
    const float speed = _target ? 1 : -std::abs(_turnOffSpeedMultiplyer);
    SetWeight(Clamp01(_currentWeight + Time::Delta() / _timeToFullWeight * speed));
    if (!_target) return GetNode().SetActive(_currentWeight > 0);

    GetNode().SetPosition(_target->Position());
    if (_origin) GetNode().LookAt(_origin->Position());
}

// This can run twice in a frame: when there is only a resource to attack, EndAttack comes just
// before Attack.
void WandCombatTarget::OnPlayerTargetSet(PlayerCombat& combat, CombatTarget* target) {
    PlayerAnimator& animator = _gameFactory->GameController().PlayerBehaviour().PlayerAnimator();
    if (target) {
        animator.Attack(combat.Wand(), target->IsResource());
    } else {
        animator.EndAttack();
    }
    SetCombatTarget(nullptr);
}

void WandCombatTarget::SetWeight(float weight) {
    _currentWeight = weight;
    for (const Ref<AimConstraint>& constraint : _constrains) constraint->SetWeight(weight);
}

REGISTER_COMPONENT(WandCombatTarget);

} // namespace game
