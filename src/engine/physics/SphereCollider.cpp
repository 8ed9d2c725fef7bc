/*
 * Describes a ball to the physics code, and has its shape taken over again whenever the radius is
 * set.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
    fields.Check(radius >= 0, "radius must not be negative");
}

void SphereCollider::SetRadius(float value) {
    radius = std::max(value, 0.0f);
    Reshape();
}

ColliderShape SphereCollider::ShapeAt(Vec3 scale) const {
    const Vec3 growth = glm::abs(scale);
    // A radius of 0.5 under scale (1, -3, 2) becomes 1.5; the centre keeps the sign, so mirroring
    // moves it across.
    return {ColliderShape::Kind::Sphere, center * scale, Vec3(radius * std::max({growth.x, growth.y, growth.z}))};
}

} // namespace engine
