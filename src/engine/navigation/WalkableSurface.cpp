#include "engine/navigation/WalkableSurface.h"

namespace engine {
namespace {

constexpr int MaxSearchNodes = 4096;
/// How far off the mesh the ends of a route may be.
constexpr Vec3 Reach{4, 4, 4};

} // namespace

WalkableSurface::WalkableSurface(BakedNavMesh bakedMesh, const NavMeshSettings& settings)
    : baked(std::move(bakedMesh)),
      isGateClosed(baked.gates.size()),
      gateMargin(settings.agentRadius + 2 * settings.cellSize) {
    if (dtStatusFailed(query.init(baked.mesh.get(), MaxSearchNodes))) throw std::bad_alloc();
    openOnly.setIncludeFlags(BakedNavMesh::Open);
}

void WalkableSurface::FollowGates() {
    bool hasChanged = false;
    for (std::size_t i = 0; i < baked.gates.size(); ++i) {
        const Ref<NavObstacle>& obstacle = baked.gates[i].obstacle;
        const bool isClosed = obstacle && obstacle->IsBlocking();
        hasChanged |= isClosed != isGateClosed[i];
        isGateClosed[i] = isClosed;
    }
    if (!hasChanged) return;

    // Closed last, since a polygon under two gates needs both to be open.
    for (const bool closed : {false, true}) {
        for (std::size_t i = 0; i < baked.gates.size(); ++i) {
            if (isGateClosed[i] != closed) continue;
            for (const dtPolyRef polygon : baked.gates[i].polygons)
                baked.mesh->setPolyFlags(polygon, closed ? BakedNavMesh::Closed : BakedNavMesh::Open);
        }
    }
}

std::optional<WalkableSurface::Spot> WalkableSurface::Nearest(Vec3 point, Vec3 reach,
                                                              const dtQueryFilter& filter) const {
    Spot spot;
    query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    // Detour compares only boxes with the reach, and a polygon's box may be far larger than the polygon.
    if (!spot.polygon || !Bounds{point, reach}.Contains(spot.point)) return {};
    return spot;
}

std::optional<WalkableSurface::Spot> WalkableSurface::FindGoal(Vec3 point) const {
    // A goal that only leans against a gate can be reached; one behind it cannot, but still gives the direction.
    const std::optional<Spot> any = Nearest(point, Reach, dtQueryFilter());
    const std::optional<Spot> open = Nearest(point, Reach, openOnly);
    return any && open && Distance(any->point, open->point) <= gateMargin ? open : any;
}

std::optional<Route> WalkableSurface::FindRoute(Vec3 from, Vec3 to) {
    FollowGates();
    const std::optional<Spot> start = Nearest(from, Reach, openOnly);
    const std::optional<Spot> goal = FindGoal(to);
    if (!start || !goal) return {};

    int count = 0;
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &openOnly, routePolygons.data(),
                   &count, MaxRoutePolygons);
    if (count == 0) return {};
    Route route{start->point, goal->point, std::span(routePolygons).first(count)};
    // Detour calls a search that was cut short a success too.
    route.isComplete = route.polygons.back() == goal->polygon;
    if (!route.isComplete) query.closestPointOnPoly(route.polygons.back(), &goal->point.x, &route.end.x, nullptr);
    return route;
}

int WalkableSurface::FindCorners(const Route& route, std::span<Vec3> corners) const {
    int count = 0;
    query.findStraightPath(&route.start.x, &route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()),
                           &corners[0].x, nullptr, nullptr, &count, static_cast<int>(corners.size()));
    return count;
}

std::optional<Vec3> WalkableSurface::NearestPoint(Vec3 point, float maxDistance) {
    FollowGates();
    const std::optional<Spot> spot = Nearest(point, Vec3(maxDistance), openOnly);
    if (!spot || Distance(spot->point, point) > maxDistance) return {};
    return spot->point;
}

} // namespace engine
