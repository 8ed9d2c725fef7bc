/*
 * Passes a story scene's orders to the Animator as parameters, and turns the clip's AttackComplete
 * event into OnAttackComplete for subscribers.
 */
#include "game/story/intro/DemonAnimator.h"

namespace game {

void DemonAnimator::OnWake() {
    _animator = RequireComponent<Animator>();
    _animator->OnEvent("AttackComplete").Subscribe(*this, [this](int) { AttackComplete(); });
}

void DemonAnimator::DoAttack() {
    Find().SetBool("IsMoving", false);
    Find().SetTrigger("Attack");
}

REGISTER_COMPONENT(DemonAnimator);

} // namespace game
