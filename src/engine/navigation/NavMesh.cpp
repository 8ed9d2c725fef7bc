#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavWorld.h"

namespace engine {

REGISTER_COMPONENT(NavMesh);

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Describe(Fields& fields) {
    settings.Describe(fields);
}

int NavMesh::ExecutionOrder() const {
    return std::numeric_limits<int>::min();
}

void NavMesh::OnWake() {
    NavWorld& world = Global<NavWorld>();
    if (world.mesh) throw std::runtime_error("the scene has a NavMesh already");
    surface = std::make_unique<WalkableSurface>(BakeNavMesh(NavGeometry::Collect(Scene::Root(), settings), settings),
                                                settings);
    crowd = std::make_unique<Crowd>(*surface);
    world.mesh = this;
}

} // namespace engine
