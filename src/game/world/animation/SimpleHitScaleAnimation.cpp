/*
 * Restarts one scale state and a set of particles when the combat target reports a hit. The
 * component sleeps between hits: OnHit wakes it, and OnFrame puts it back to sleep once the state
 * has ended.
 */
#include "game/world/animation/SimpleHitScaleAnimation.h"

#include "game/world/animation/StateGroup.h"

namespace game {

void SimpleHitScaleAnimation::Describe(Fields& fields) {
    fields.Required("_combatTarget", _combatTarget);
    fields.Required("_impactAnimation", _impactAnimation);
    fields.Optional("_hitParticles", _hitParticles);
    CheckTargets(fields, {&_impactAnimation, 1});
}

void SimpleHitScaleAnimation::OnFirstFrame() {
    _combatTarget->OnGetHit.Subscribe(*this, &SimpleHitScaleAnimation::OnHit);
    // Keeps the state from being updated before the first hit.
    SetEnabled(false);
}

void SimpleHitScaleAnimation::OnFrame() {
    SetEnabled(!UpdateAll({&_impactAnimation, 1}));
}

void SimpleHitScaleAnimation::OnHit() {
    _impactAnimation.StateEntered();
    for (const Ref<ParticleEffect>& particles : _hitParticles) particles->Play();
    SetEnabled(true);
}

REGISTER_COMPONENT(SimpleHitScaleAnimation);

} // namespace game
