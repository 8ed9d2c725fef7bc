/*
 * Scales an upright capsule by its node, and has its physics volume reshaped when the radius is
 * set.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
    fields.Check(radius >= 0 && height >= 0, "radius and height must not be negative");
}

void CapsuleCollider::SetRadius(float value) {
    radius = std::max(value, 0.0f);
    Reshape();
}

ColliderShape CapsuleCollider::ShapeAt(Vec3 scale) const {
    const Vec3 growth = glm::abs(scale);
    const float across = radius * std::max(growth.x, growth.z);
    // The half height is held at the radius or above, so the straight part is never negative:
    // radius 0.75 and height 1 give 0.75, not 0.5.
    return {ColliderShape::Kind::Capsule, center * scale, {across, std::max(height * growth.y * 0.5f, across), across}};
}

} // namespace engine
