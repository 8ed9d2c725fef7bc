/*
 * Drives a wizard who keeps a beam on a target node until he is killed or told to rest. Initialize
 * has to come first, since OnFrame does nothing without a target and _canAttack. Kill starts the
 * death animation, and the end of that animation comes back through WizardNpcAnimator to raise
 * OnDeathComplete for the scene. IntroVidovodBehaviour is a separate, simpler death, timed by a
 * tween instead of an animation event.
 */
#include "game/story/intro/WizardNpcBehaviour.h"

namespace game {

namespace {
constexpr float MinDirectionLength = 0.00001f;

/// A zero direction when too short to point anywhere.
Vec3 DirectionOrZero(Vec3 direction) {
    // An exact zero stands for "no direction", so callers can test it with a plain comparison: a
    // length of 0.000005 gives zero, a length of 0.1 is passed on unchanged.
    return Length(direction) < MinDirectionLength ? Vec3(0) : direction;
}

void PlayAt(const Template& source, Vec3 position) {
    source.Instantiate<ParticleEffect>(position, Quat(1, 0, 0, 0)).Play();
}
} // namespace

void WizardNpcAnimator::Describe(Fields& fields) {
    fields.Required("animator", animator);
}

void WizardNpcAnimator::OnWake() {
    animator->OnEvent("OnDeathAnimationComplete").Subscribe(*this, [this](int) { OnDeathAnimationComplete(); });
}

void WizardNpcBehaviour::Describe(Fields& fields) {
    fields.Required("wizardNpcAnimator", wizardNpcAnimator);
    fields.Required("laserEffectBehaviour", laserEffectBehaviour);
    fields.Required("shootPoint", shootPoint);
    fields.Required("deathParticleTemplate", deathParticleTemplate);
    fields.Required("hitParticleTemplate", hitParticleTemplate);
}

void WizardNpcBehaviour::Initialize(Node& attackTarget) {
    _attackTarget = attackTarget;
    // The beam is placed before it is prepared, so that it begins at the shoot point.
    laserEffectBehaviour->GetNode().SetPosition(shootPoint->Position());
    laserEffectBehaviour->EnablePrepare();
    wizardNpcAnimator->PlayAttack();
    wizardNpcAnimator->OnDeathComplete.Subscribe(*this, &WizardNpcBehaviour::OnDeathAnimationComplete);
    _canAttack = true;
}

void WizardNpcBehaviour::OnFrame() {
    if (!_canAttack || !_attackTarget) return;
    Node& self = GetNode();
    const Vec3 target = _attackTarget->Position();
    const Vec3 flat = DirectionOrZero(Flattened(target - self.Position()));
    // With the target straight overhead there is nothing to turn to, and the wizard keeps his last
    // facing. The body turns on the flattened direction, so he stays upright.
    if (flat != Vec3(0)) self.SetRotation(LookRotation(flat));

    Node& beam = laserEffectBehaviour->GetNode();
    beam.SetPosition(shootPoint->Position());
    // Read after the body has turned, and not flattened: the beam may tilt up or down to meet the
    // target.
    const Vec3 aim = DirectionOrZero(target - shootPoint->Position());
    if (aim != Vec3(0)) beam.SetRotation(LookRotation(aim));
}

void WizardNpcBehaviour::StopAttack() {
    // Stops OnFrame from turning the body and moving the beam, so a dying wizard no longer follows
    // the target.
    _canAttack = false;
    laserEffectBehaviour->GetNode().SetActive(false);
    laserEffectBehaviour->DisablePrepare();
}

void WizardNpcBehaviour::Kill() {
    Node& self = GetNode();
    // The hit shows one unit ahead and one up: at the origin, facing +z, that is (0, 1, 1).
    PlayAt(hitParticleTemplate, self.Position() + self.Forward() + axis::Up);
    wizardNpcAnimator->PlayDeath();
    StopAttack();
}

void WizardNpcBehaviour::Idle() {
    StopAttack();
    wizardNpcAnimator->PlayIdle();
}

void WizardNpcBehaviour::OnDeathAnimationComplete() {
    PlayAt(deathParticleTemplate, GetNode().Position() + axis::Up);
    OnDeathComplete.Raise();
}

void IntroVidovodBehaviour::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("hitParticle", hitParticle);
    fields.Required("deathParticle", deathParticle);
}

void IntroVidovodBehaviour::Death() {
    // Without a parent the effect stays where the blow landed while the body is thrown back.
    hitParticle->GetNode().SetParent(nullptr);
    hitParticle->Play();
    animator->SetTrigger("Death");
    Node& self = GetNode();
    const Vec3 position = self.Position();
    // From (10, 0, 4) the body flies to (7, 0.4, 4) in half a second. The direction is fixed in
    // world space, whichever way he faces.
    tween::Move(self, {position.x - 3, position.y + 0.4f, position.z}, 0.5f).OnComplete(*this, [this] {
        FinishDeath();
    });
}

void IntroVidovodBehaviour::FinishDeath() {
    // Listeners run before the last effect starts. That effect is then detached too, so it does
    // not depend on the body's node.
    OnDeathComplete.Raise();
    deathParticle->GetNode().SetParent(nullptr);
    deathParticle->Play();
}

REGISTER_COMPONENT(WizardNpcAnimator);
REGISTER_COMPONENT(WizardNpcBehaviour);
REGISTER_COMPONENT(IntroVidovodBehaviour);

} // namespace game
