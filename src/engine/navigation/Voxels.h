#pragma once

// Only for this folder's .cpp files.

#include <Recast.h>

#include "engine/navigation/NavGeometry.h"

namespace engine {

/// Frees what Recast has allocated.
template <auto Free>
struct RecastDeleter {
    void operator()(auto* data) const { Free(data); }
};
template <class T, auto Free>
using RecastPtr = std::unique_ptr<T, RecastDeleter<Free>>;

/// Recast fails only for lack of memory, or on a level beyond its limits.
void RequireBaked(bool succeeded, std::string_view what);

/// A level cut into columns of cells, and the tops among them that an agent can stand on.
class Voxels {
public:
    static constexpr float CellHeight = 0.05f;

    /// The geometry must have a floor.
    Voxels(const NavGeometry& geometry, const NavMeshSettings& settings);

    rcCompactHeightfield& Tops() { return *tops; }
    /// The indices of the tops on which an agent would touch the solid, in ascending order.
    std::vector<unsigned> TopsBlockedBy(const NavSolid& solid);

private:
    /// The cells of a column from `bottom` up to `top`.
    struct Run {
        int x, z;
        unsigned short bottom, top;
        bool isWalkable;
    };

    std::vector<Run> Cut(const NavSolid& solid);

    NavMeshSettings settings;
    int heightCells;
    int stepCells;
    int radiusCells;
    Vec3 min;
    Vec3 max;
    IVec2 size;
    rcContext context{false};
    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> tops{rcAllocCompactHeightfield()};
};

} // namespace engine
