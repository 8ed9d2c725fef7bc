/*
 * Adds a melee blow to the attack's course: StartSwing plays the animation and turns the trail on,
 * and Strike hits the targets in reach at that moment. SetReach must come first, as distance and
 * angle are 0 until then.
 */
#include "game/player/enemies/ai/AiStateMeleeAttack.h"

#include "engine/physics/Physics.h"
#include "game/player/enemies/BaseEnemy.h"

namespace game {

namespace {
constexpr std::size_t MaxStruckColliders = 32;
}

void AiStateMeleeAttack::Describe(Fields& fields) {
    AiStateAttack::Describe(fields);
    fields.Optional("_damage", _damage);
    fields.Required("_targetLayer", _targetLayer);
    fields.Optional("_hitedTargetParticles", _hitedTargetParticles);
    fields.Optional("traiParticles", traiParticles);
    fields.Optional("_trail", _trail);
}

void AiStateMeleeAttack::Exit() {
    // An attack broken off before Strike would otherwise leave the trail on.
    SetTrailEmitting(false);
    AiStateAttack::Exit();
}

void AiStateMeleeAttack::SetReach(float distance, float angleRange) {
    _attackDistance = distance;
    _attackAngleRange = angleRange;
}

void AiStateMeleeAttack::StartSwing() {
    Enemy().PlayAttackAnimation();
    SetTrailEmitting(true);
}

void AiStateMeleeAttack::Strike() {
    SetTrailEmitting(false);
    if (!Enemy().PlayerIsVisible()) return;

    const Node& body = Enemy().GetNode();
    std::array<Ref<Collider>, MaxStruckColliders> colliders;
    const int count = Physics::OverlapSphere(body.Position(), _attackDistance, _targetLayer, colliders);
    bool isFirst = true;
    for (const Ref<Collider>& collider : std::span(colliders).first(count)) {
        auto* target = collider->GetComponent<CombatTarget>();
        if (!target || &collider->GetNode() == &body) continue;
        // Heights are flattened away, so only the heading counts. With a range of 30, a target 25
        // degrees to the left is hit and one at 40 is passed over.
        if (Angle(Flattened(body.Forward()), Flattened(target->Position() - body.Position())) > _attackAngleRange)
            continue;

        target->GetHit(_damage, body.Position());
        if (traiParticles) traiParticles->Play();
        // The hit effect goes to the first target struck and stays there, while traiParticles is
        // played for each.
        if (_hitedTargetParticles && std::exchange(isFirst, false)) {
            _hitedTargetParticles->GetNode().SetPosition(target->Position());
            _hitedTargetParticles->Play();
        }
    }
}

void AiStateMeleeAttack::SetTrailEmitting(bool value) const {
    if (_trail) _trail->SetEmitting(value);
}

} // namespace game
