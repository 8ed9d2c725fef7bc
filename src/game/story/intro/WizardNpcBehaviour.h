#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/LaserEffectBehaviour.h"
#include "game/Prelude.h"

namespace game {

/// Drives the animator of a wizard who is not the player.
class WizardNpcAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayIdle() { animator->SetTrigger("Idle"); }
    void PlayAttack() { animator->SetTrigger("Attack"); }
    void PlayDeath() { animator->SetTrigger("Death"); }
    /// The end of the death clip.
    void OnDeathAnimationComplete() { OnDeathComplete.Raise(); }

    Event<> OnDeathComplete;

private:
    void OnWake() override;

    Ref<Animator> animator;
};

/// A wizard of the dream who holds a beam on a point, and can be struck down.
class WizardNpcBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Node& attackTarget);
    void Kill();
    void Idle();
    void StopAttack();

    bool IsAttacking() const { return _canAttack; }

    Event<> OnDeathComplete;

private:
    void OnFrame() override;
    void OnDeathAnimationComplete();

    Ref<WizardNpcAnimator> wizardNpcAnimator;
    Ref<LaserEffectBehaviour> laserEffectBehaviour;
    Ref<Node> shootPoint;
    Template deathParticleTemplate;
    Template hitParticleTemplate;

    bool _canAttack = false;
    Ref<Node> _attackTarget;
};

/// A figure of the headmaster that falls on its own, with no scene around it.
class IntroVidovodBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Death();
    void FinishDeath();

    Event<> OnDeathComplete;

private:
    Ref<Animator> animator;
    Ref<ParticleEffect> hitParticle;
    Ref<ParticleEffect> deathParticle;
};

} // namespace game
