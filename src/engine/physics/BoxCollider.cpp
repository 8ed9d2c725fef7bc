/*
 * Scales a box's centre and size by its node and passes them on as half extents.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("size", size);
    fields.Check(size.x >= 0 && size.y >= 0 && size.z >= 0, "size must not be negative");
}

ColliderShape BoxCollider::ShapeAt(Vec3 scale) const {
    // The absolute value keeps a mirrored node's extents positive: size 2 at scale -3 gives 3.
    return {ColliderShape::Kind::Box, center * scale, glm::abs(size * scale) * 0.5f};
}

} // namespace engine
