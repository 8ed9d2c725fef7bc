#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace game {

/// The demon's walk and blow while a story scene, not the fight, moves him.
class DemonAnimator final : public Component {
public:
    void SetMoveState(bool value) { Find().SetBool("IsMoving", value); }
    void DoAttack();
    /// The moment in the attack clip at which the blow lands.
    void AttackComplete() { OnAttackComplete.Raise(); }

    Event<> OnAttackComplete;

private:
    void OnWake() override;
    Animator& Find() const { return _animator ? *_animator : RequireComponent<Animator>(); }

    Ref<Animator> _animator;
};

} // namespace game
