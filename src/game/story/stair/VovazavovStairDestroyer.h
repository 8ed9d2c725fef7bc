#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

/// Drives the floating sorcerer's animator in the stair scene.
class VovazavovStairDestroyerAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayAttackAnimation() { animator->SetTrigger("Attack"); }
    void PlayIdleAnimation() { animator->SetTrigger("Idle"); }
    /// The moment in the attack clip at which the spell leaves his hands.
    void AttackAnimationEvent() { OnAttack.Raise(); }

    Event<> OnAttack;

private:
    void OnWake() override;

    Ref<Animator> animator;
};

/// The sorcerer who breaks the stair, and flies off afterwards.
class VovazavovStairDestroyer final : public Component {
public:
    void Describe(Fields& fields) override;

    VovazavovStairDestroyerAnimator& Animator() const { return *vovazavovStairDestroyerAnimator; }

    void Attack() { vovazavovStairDestroyerAnimator->PlayAttackAnimation(); }
    /// Rises out of sight, then switches itself off for the rest of the level.
    void Hide();
    void CastSpell();

    Event<> OnAttack;

private:
    void OnFirstFrame() override;

    Ref<VovazavovStairDestroyerAnimator> vovazavovStairDestroyerAnimator;
    Ref<ParticleEffect> stairMeteor;
    Ref<ParticleEffect> hideParticle;
};

} // namespace game
