#pragma once

#include <span>

#include "engine/base/Math.h"

namespace engine {

/// A collider's shape with its node's scale applied, but not its position and rotation.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Hull, Mesh };

    Kind kind = Kind::Box;
    Vec3 center;
    /// Half the size. A sphere's or a capsule's radius is `x`, and a capsule runs along `y`.
    Vec3 extents;
    /// Of a hull or a mesh: three corners a triangle, measured from `center` and yet to be multiplied by `scale`.
    std::span<const Vec3> corners;
    Vec3 scale{1};
};

} // namespace engine
