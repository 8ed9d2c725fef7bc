/*
 * Ties a component to its volume in the physics world. The volume is made when first switched on,
 * kept while off, and taken out of the world in the destructor. Changes made while it is off need
 * no call, because switching on reshapes it anyway.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (PhysicsWorld* world = FindGlobal<PhysicsWorld>(); world && volume) world->Remove(*volume);
}

void Collider::Describe(Fields& fields) {
    fields.Optional("isTrigger", isTrigger);
    fields.Optional("swept", swept);
}

void Collider::SetTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    Reshape();
}

Bounds Collider::WorldBounds() const {
    const ColliderShape shape = Shape();
    const Node& at = GetNode();
    const Vec3 center = at.Position() + at.Rotation() * shape.center;
    if (shape.kind == ColliderShape::Kind::Sphere || shape.kind == ColliderShape::Kind::Capsule) {
        const float radius = shape.extents.x;
        // The capsule is its middle line grown by the radius: half height 1 and radius 0.5, lying
        // along x, reach 1 along x and 0.5 along y and z.
        return {center, glm::abs(at.Up()) * (shape.extents.y - radius) + radius};
    }
    return Bounds{{}, shape.extents}.Transformed(Compose(center, at.Rotation(), Vec3(1)));
}

void Collider::Reshape() {
    // The world finds a volume by its place among the watched ones, which holds only while it is
    // on.
    if (volume && volume->IsOn()) Global<PhysicsWorld>().Reshape(*volume);
}

void Collider::OnEnabled() {
    if (!volume) volume = std::make_unique<Volume>(*this);
    Global<PhysicsWorld>().SwitchOn(*volume);
}

void Collider::OnDisabled() {
    if (volume) Global<PhysicsWorld>().SwitchOff(*volume);
}

void Collider::OnDestroyed() {
    if (volume) Global<PhysicsWorld>().Triggers().AnnounceEnd(*volume);
}

} // namespace engine
