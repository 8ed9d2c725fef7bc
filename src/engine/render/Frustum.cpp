/*
 * Cuts the six planes of a view straight out of its matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    // GLM stores columns, so transposing makes rows[i] a row.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        // Clip space keeps -w <= x, which is (row 3 + row 0) · p >= 0.
        planes[2 * i] = rows[3] + rows[i];
        planes[2 * i + 1] = rows[3] - rows[i];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    return std::ranges::all_of(planes, [&box](const Vec4& plane) {
        const Vec3 normal = plane;
        // Tests the box's farthest corner along the normal. Only the sign counts, so the planes
        // need no normalising.
        return Dot(normal, box.center) + Dot(glm::abs(normal), box.extents) + plane.w >= 0;
    });
}

} // namespace engine
