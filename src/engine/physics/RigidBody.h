#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Lets the first collider of its node fall, tumble and come to rest, unless it is kinematic. Placing or turning the
/// node meanwhile is allowed, and the body goes on from there.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A kinematic body moves only when its node is moved. Becoming one ends all motion.
    void SetKinematic(bool value);
    void SetUseGravity(bool value) { useGravity = value; }

    Vec3 Velocity() const { return velocity; }
    /// Changes the velocity by the impulse over the mass, in world axes. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);
    /// Acts during the next physics step, whatever the mass. A kinematic body ignores it.
    void AddAcceleration(Vec3 value);

private:
    friend class PhysicsWorld;

    void OnEnabled() override;
    void OnDisabled() override;

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;

    Ref<Collider> collider;
    Vec3 velocity;
    Vec3 spin;
    Vec3 acceleration;
};

} // namespace engine
