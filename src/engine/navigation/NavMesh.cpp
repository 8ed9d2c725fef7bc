#include "engine/navigation/NavMesh.h"

#include <future>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavBake.h"
#include "engine/navigation/NavWorld.h"

namespace engine {

REGISTER_COMPONENT(NavMesh);

struct NavMesh::BakeAhead {
    /// What it started from, so that the scene can be seen to hold the same when the mesh wakes.
    NavGeometry geometry;
    std::future<BakedNavMesh> baked;
};

namespace {

/// Touches nothing but its own copies.
BakedNavMesh BakeCopy(NavGeometry geometry, NavMeshSettings settings) {
    return BakeNavMesh(geometry, settings);
}

} // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Describe(Fields& fields) {
    settings.Describe(fields);
}

int NavMesh::ExecutionOrder() const {
    return std::numeric_limits<int>::min();
}

void NavMesh::OnBuiltAhead(const Node& scene) {
    bakeAhead = std::make_unique<BakeAhead>(BakeAhead{NavGeometry::Collect(scene, settings), {}});
    // The worker is not to copy the obstacles' references: it gets the shapes alone, and the bake's gates are matched
    // with their obstacles here by their order.
    NavGeometry shapes = bakeAhead->geometry;
    shapes.gates.clear();
    bakeAhead->baked = std::async(std::launch::async, &BakeCopy, std::move(shapes), settings);
}

void NavMesh::OnWake() {
    NavWorld& world = Global<NavWorld>();
    if (world.mesh) throw std::runtime_error("the scene has a NavMesh already");
    const NavGeometry geometry = NavGeometry::Collect(Scene::Root(), settings);
    std::optional<BakedNavMesh> baked;
    if (const std::unique_ptr<BakeAhead> ahead = std::move(bakeAhead)) {
        // Waited for even when it is of no use, as when what survived the old scene adds colliders of its own.
        const bool isSame = geometry == ahead->geometry;
        try {
            BakedNavMesh done = ahead->baked.get();
            if (isSame) baked = std::move(done);
        } catch (...) {
            if (isSame) throw;
        }
    }
    if (!baked) baked = BakeNavMesh(geometry, settings);
    for (std::size_t gate = 0; gate < baked->gates.size(); ++gate) baked->gates[gate].obstacle = geometry.gates[gate];
    surface = std::make_unique<WalkableSurface>(std::move(*baked), settings);
    crowd = std::make_unique<Crowd>(*surface);
    world.mesh = this;
}

} // namespace engine
