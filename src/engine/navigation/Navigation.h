#pragma once

#include <optional>

#include "engine/navigation/NavPath.h"

namespace engine {

/// Questions about the loaded scene's `NavMesh`, with its obstacles as they are now.
class Navigation {
public:
    /// Fails, leaving the path empty, when the scene has no mesh or either point is more than a few units off it.
    /// A blocked way succeeds with a path that is not complete.
    static bool FindPath(Vec3 from, Vec3 to, NavPath& path);
    /// The nearest point that can be stood on, if there is one within `maxDistance`.
    static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

    /// For the application: walks the agents through this frame.
    static void Update();
};

} // namespace engine
