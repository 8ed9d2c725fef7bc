#pragma once

// Only for this folder's .cpp files.

#include <DetourNavMesh.h>

#include "engine/navigation/NavGeometry.h"

namespace engine {

/// The polygons that can be walked on. Each lies wholly inside or wholly outside of any gate.
struct BakedNavMesh {
    /// The flags of a polygon.
    static constexpr unsigned short Open = 1;
    static constexpr unsigned short Closed = 2;

    /// An obstacle and the polygons that it closes.
    struct Gate {
        Ref<NavObstacle> obstacle;
        std::vector<dtPolyRef> polygons;
    };

    std::unique_ptr<dtNavMesh> mesh;
    std::vector<Gate> gates;
};

/// Throws when there is nothing to walk on. All polygons start open. A gate's obstacle is left empty when the geometry
/// lists the shapes of the gates alone.
BakedNavMesh BakeNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings);

} // namespace engine
