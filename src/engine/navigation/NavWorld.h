#pragma once

#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"

namespace engine {

/// The application's navigation mesh and who moves on it, in the order in which they were enabled. It is apart from
/// the mesh since agents may come before it or outlive it.
struct NavWorld {
    Ref<NavMesh> mesh;
    std::vector<Ref<NavAgent>> agents;
    std::vector<Ref<NavObstacle>> movingObstacles;
};

} // namespace engine
