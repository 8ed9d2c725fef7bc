#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

/// The part of the world that a view shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true for a box just outside a corner.
    bool Intersects(const Bounds& box) const;

private:
    /// Their normals point inward.
    std::array<Vec4, 6> planes;
};

} // namespace engine
