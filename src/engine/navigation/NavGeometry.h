#pragma once

#include <vector>

#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavObstacle.h"

namespace engine {

/// A collider's surface in world space.
struct NavSolid {
    /// Three to a triangle, whose `Cross(b - a, c - a)` points outward.
    std::vector<Vec3> corners;
    Vec3 min;
    Vec3 max;
    bool isConvex = false;

    bool operator==(const NavSolid&) const = default;
};

/// What a navigation mesh is baked from.
struct NavGeometry {
    std::vector<NavSolid> floors;
    std::vector<NavSolid> walls;
    /// The obstacles that close a part of the mesh, and in the same order their shapes.
    std::vector<Ref<NavObstacle>> gates;
    std::vector<NavSolid> gateSolids;

    bool operator==(const NavGeometry&) const = default;

    /// Leaves out triggers, disabled colliders, and whatever walks or falls.
    static NavGeometry Collect(const Node& root, const NavMeshSettings& settings);
};

} // namespace engine
