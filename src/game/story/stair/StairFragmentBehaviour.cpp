/*
 * Throws one piece of a stair with physics and brings it home with tweens. Init stores the home
 * position and rotation, and Destruct and Restore rely on it having run. SetDynamic hands the
 * piece to the physics engine, and SetKinematic takes it back so that tweens alone move it.
 */
#include "game/story/stair/StairFragmentBehaviour.h"

#include "engine/physics/Physics.h"

namespace game {

namespace {
constexpr float SideImpulse = 235;
constexpr float UpImpulse = 58.75f;
constexpr int MaxSpin = 300;

Vec3 RandomSpin() {
    return {static_cast<float>(Random::Int(-MaxSpin, MaxSpin)), static_cast<float>(Random::Int(-MaxSpin, MaxSpin)),
            static_cast<float>(Random::Int(-MaxSpin, MaxSpin))};
}
} // namespace

void StairFragmentBehaviour::Describe(Fields& fields) {
    fields.Required("restoreStartParticleTemplate", restoreStartParticleTemplate);
    _defaultGravityY = Physics::Gravity.y;
}

void StairFragmentBehaviour::Init() {
    _rigidbody = RequireComponent<RigidBody>();
    _collider = RequireComponent<Collider>();
    SetKinematic();
    _defaultPosition = GetNode().Position();
    _defaultRotation = GetNode().Rotation();
    GetNode().SetActive(false);
}

void StairFragmentBehaviour::SetKinematic() {
    _rigidbody->SetUseGravity(false);
    _rigidbody->SetKinematic(true);
    _collider->SetTrigger(true);
    _changeGravity = false;
}

void StairFragmentBehaviour::SetDynamic() {
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetKinematic(false);
    _collider->SetTrigger(false);
    _changeGravity = true;
}

void StairFragmentBehaviour::Destruct() {
    GetNode().SetActive(true);
    // Gives a sideways impulse between -58.75 and 58.75; the upward one is 58.75 too, so a piece
    // leaves at 45 degrees or steeper.
    const float side = Random::Range(-0.25f, 0.25f);
    // Must come before the impulse, which a kinematic body would not respond to.
    SetDynamic();
    _rigidbody->AddImpulse({side * SideImpulse, UpImpulse, 0});
    tween::LocalRotate(GetNode(), RandomSpin(), 0.5f).SetEase(Ease::Linear).SetLoops(4);
}

void StairFragmentBehaviour::OnPhysicsStep() {
    // This comes on top of the engine's own gravity. With -9.81 it adds about -13.73, so the piece
    // falls with 2.4 times the usual pull.
    if (_changeGravity) _rigidbody->AddAcceleration(axis::Up * (_defaultGravityY * GravityMultiplier));
}

Task<> StairFragmentBehaviour::Restore() {
    Node& node = GetNode();
    // Measured before the lift, so the height gained there does not count.
    const float distance = Distance(node.Position(), _defaultPosition);
    auto& particles = restoreStartParticleTemplate.Instantiate<ParticleEffect>(&node);
    particles.GetNode().SetLocalPosition({1, 1, 1});
    SetKinematic();
    particles.Play();

    // Loops without end, so the sequence has to kill it before turning the piece to its stored
    // rotation, or both would set the rotation.
    const Tween spin = tween::LocalRotate(node, RandomSpin(), 0.4f).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    // From 10 units away this is 0.8 seconds; from 20 or more it stays at 1.2. The lift adds 0.8
    // and the shake 0.3.
    const float returnTime = ReturnTime(distance);
    const Tween sequence = tween::Sequence(*this)
                               .Append(tween::MoveY(node, _defaultPosition.y + Random::Range(1.2f, 1.6f), 0.8f))
                               .AppendCallback([spin] { spin.Kill(); })
                               .Append(tween::Move(node, _defaultPosition, returnTime))
                               .Join(tween::Rotate(node, _defaultRotation, returnTime))
                               .Append(tween::ShakePosition(node, 0.3f, {.strength = 1, .vibrato = 5}));
    co_await sequence;
    particles.Stop();
}

REGISTER_COMPONENT(StairFragmentBehaviour);

} // namespace game
