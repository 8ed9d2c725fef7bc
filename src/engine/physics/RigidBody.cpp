/*
 * Holds a body's settings and running motion, and keeps it entered with the physics world between
 * OnEnabled and OnDisabled. The setters here change only these fields; the node itself is not
 * touched.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields.Optional("mass", mass);
    fields.Optional("isKinematic", isKinematic);
    fields.Optional("useGravity", useGravity);
    fields.Check(mass > 0, "mass must be above 0");
    fields.Check(GetComponent<Collider>(), "needs a collider on its node");
}

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    if (isKinematic) velocity = spin = acceleration = {};
}

void RigidBody::AddImpulse(Vec3 impulse) {
    // With a mass of 2, an impulse of 6 adds 3. Describe's check on the mass keeps this from
    // dividing by zero.
    if (!isKinematic) velocity += impulse / mass;
}

void RigidBody::AddAcceleration(Vec3 value) {
    if (!isKinematic) acceleration += value;
}

void RigidBody::OnEnabled() {
    collider = RequireComponent<Collider>();
    Global<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisabled() {
    Global<PhysicsWorld>().Remove(*this);
}

} // namespace engine
