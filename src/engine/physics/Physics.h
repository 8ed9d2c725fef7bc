#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"

namespace engine {

/// Where a ray met a solid.
struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
};

/// Questions about the colliders that are on. They see every node where it is now, not where the last step left it.
class Physics {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};

    /// The nearest solid along a ray. Triggers and colliders that the ray starts inside are ignored.
    static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance,
                                         LayerMask layers = LayerMask::All());
    /// Whether a ray from one point to the other hits anything.
    static bool IsLineBlocked(Vec3 from, Vec3 to, LayerMask layers);
    /// Fills the buffer with the solids and triggers that reach into a ball, in the order in which they were switched
    /// on, and returns how many it now holds.
    static int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Ref<Collider>> buffer);

    /// For the application: moves the bodies by one physics step, then raises the trigger hooks.
    static void Step();
};

} // namespace engine
