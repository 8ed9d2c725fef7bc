#pragma once

// Only for this folder's .cpp files.

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavBake.h"

namespace engine {

/// A way over the mesh, as the polygons that it crosses.
struct Route {
    Vec3 start;
    Vec3 end;
    /// Never empty, and valid until the next route is asked for.
    std::span<const dtPolyRef> polygons;
    bool isComplete = false;
};

/// A baked mesh whose polygons open and close with its gates, and the searches over it.
class WalkableSurface {
public:
    WalkableSurface(BakedNavMesh baked, const NavMeshSettings& settings);

    std::optional<Route> FindRoute(Vec3 from, Vec3 to);
    /// Returns how many corners it wrote.
    int FindCorners(const Route& route, std::span<Vec3> corners) const;
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

    /// Opens and closes polygons for the obstacles that have been switched.
    void FollowGates();
    dtNavMesh& Mesh() { return *baked.mesh; }

private:
    static constexpr int MaxRoutePolygons = 1024;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    std::optional<Spot> Nearest(Vec3 point, Vec3 reach, const dtQueryFilter& filter) const;
    std::optional<Spot> FindGoal(Vec3 point) const;

    BakedNavMesh baked;
    std::vector<bool> isGateClosed;
    /// How far a gate closes the mesh beyond its own edge.
    float gateMargin;
    dtNavMeshQuery query;
    dtQueryFilter openOnly;
    std::array<dtPolyRef, MaxRoutePolygons> routePolygons;
};

} // namespace engine
