#pragma once

// Only for this folder's .cpp files.

#include <DetourCrowd.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableSurface.h"

namespace engine {

/// Steers the walking agents along their routes and round each other. Standing agents and moving obstacles are in
/// the crowd as well, where Detour sees them but leaves them alone.
class Crowd {
public:
    explicit Crowd(WalkableSurface& surface);

    void Update(std::span<const Ref<NavAgent>> agents, std::span<const Ref<NavObstacle>> obstacles, float seconds);

private:
    static constexpr int MaxMembers = 256;

    /// The component's place in the crowd, which it is given if it has none. Null when the crowd is full.
    dtCrowdAgent* Join(Component& component, float radius);
    void DropLeavers();
    void Prepare(NavAgent& agent);
    bool Plan(NavAgent& agent, dtCrowdAgent& member);
    void Follow(NavAgent& agent, float seconds);

    WalkableSurface& surface;
    dtCrowd crowd;
    /// Who holds each of Detour's places.
    std::vector<Ref<Component>> members;
};

} // namespace engine
