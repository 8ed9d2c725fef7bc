/*
 * Carries a cue in the attack clip out to the scene in two hops: the animator component turns the
 * clip's event into its own OnAttack, and the destroyer answers that with a second OnAttack and
 * the meteor. Starting an attack only triggers the clip, so the spell waits for the event inside
 * it.
 */
#include "game/story/stair/VovazavovStairDestroyer.h"

namespace game {

namespace {
constexpr float HideRise = 16;
constexpr float HideTime = 4;
} // namespace

void VovazavovStairDestroyerAnimator::Describe(Fields& fields) {
    fields.Required("animator", animator);
}

void VovazavovStairDestroyerAnimator::OnWake() {
    animator->OnEvent("AttackAnimationEvent").Subscribe(*this, [this](int) { AttackAnimationEvent(); });
}

void VovazavovStairDestroyer::Describe(Fields& fields) {
    fields.Required("vovazavovStairDestroyerAnimator", vovazavovStairDestroyerAnimator);
    fields.Required("stairMeteor", stairMeteor);
    fields.Required("hideParticle", hideParticle);
}

void VovazavovStairDestroyer::OnFirstFrame() {
    vovazavovStairDestroyerAnimator->OnAttack.Subscribe(*this, &VovazavovStairDestroyer::CastSpell);
}

void VovazavovStairDestroyer::CastSpell() {
    OnAttack.Raise();
    stairMeteor->Play();
}

void VovazavovStairDestroyer::Hide() {
    vovazavovStairDestroyerAnimator->PlayIdleAnimation();
    hideParticle->Play();
    Node& figure = GetNode();
    // The target is taken from the present height: from 2 the figure rises to 18 in 4 seconds. Its
    // node goes off only on completion, since doing so earlier would hide the flight.
    tween::LocalMoveY(figure, figure.LocalPosition().y + HideRise, HideTime).OnComplete(*this, [this] {
        GetNode().SetActive(false);
    });
}

REGISTER_COMPONENT(VovazavovStairDestroyerAnimator);
REGISTER_COMPONENT(VovazavovStairDestroyer);

} // namespace game
