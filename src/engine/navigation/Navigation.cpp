/*
 * Passes path queries and the frame's update on to the mesh registered in `NavWorld`, and gives an
 * empty answer when there is none.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavWorld.h"

namespace engine {

bool Navigation::FindPath(Vec3 from, Vec3 to, NavPath& path) {
    path.count = 0;
    path.complete = false;
    const NavMesh* mesh = Global<NavWorld>().mesh.Get();
    const std::optional<Route> route = mesh ? mesh->surface->FindRoute(from, to) : std::nullopt;
    if (!route) return false;
    path.count = mesh->surface->FindCorners(*route, path.corners);
    if (path.count == 0) return false;
    // A full array may have cut the route short, so 128 corners never count as complete.
    path.complete = route->isComplete && path.count < NavPath::MaxCorners;
    return true;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const NavMesh* mesh = Global<NavWorld>().mesh.Get();
    return mesh ? mesh->surface->NearestPoint(point, maxDistance) : std::nullopt;
}

void Navigation::Update() {
    const NavWorld& world = Global<NavWorld>();
    if (world.mesh) return world.mesh->crowd->Update(world.agents, world.movingObstacles, Time::Delta());
    // Without a mesh nothing can be planned, so pending walks are ended instead of waiting on.
    for (const Ref<NavAgent>& agent : world.agents) agent->Stand();
}

} // namespace engine
