#pragma once

#include "game/Prelude.h"

namespace game {

enum class ColliderType { Box, Sphere, Capsule };

/// A collider's shape and place, apart from any node.
struct ColliderData {
    ColliderType colliderType = ColliderType::Box;
    Vec3 worldPosition;
    Quat rotation;
    Vec3 scale{1};
    Vec3 center;
    Vec3 size;
    /// The axis that a capsule lies along.
    int direction = 0;
    int layer = 0;
};

} // namespace game
