#include "engine/navigation/Crowd.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr float LargestRadius = 2;
constexpr float MemberHeight = 2;
/// How far an agent looks for others, beyond its own radius, and how far for a short cut.
constexpr float AvoidanceRange = 3;
constexpr float ShortCutRange = 15;
/// What Detour's corridors hold.
constexpr std::size_t MaxCorridorPolygons = 255;
/// Detour slows an agent down the nearer it gets, so it would never quite arrive.
constexpr float ArrivalTolerance = 0.1f;
/// In longer steps, agents overshoot their corners.
constexpr float LongestStep = 0.05f;
/// A node that is further than this from where its agent left it has been placed.
constexpr float PlacementTolerance = 0.001f;

/// Makes a member something to steer round, which Detour does not move.
void Pin(dtCrowdAgent& member, Vec3 position) {
    member.state = DT_CROWDAGENT_STATE_INVALID;
    member.targetState = DT_CROWDAGENT_TARGET_NONE;
    std::copy_n(&position.x, 3, member.npos);
    std::ranges::fill(member.vel, 0.0f);
    std::ranges::fill(member.dvel, 0.0f);
    std::ranges::fill(member.nvel, 0.0f);
}

/// Detour looks a few corners ahead; from the last of them the way counts as straight.
float DistanceLeft(const dtCrowdAgent& member) {
    Vec3 at = glm::make_vec3(member.npos);
    float distance = 0;
    for (int i = 0; i < member.ncorners; ++i) {
        const Vec3 corner = glm::make_vec3(member.cornerVerts + 3 * i);
        distance += Length(Flattened(corner - at));
        at = corner;
    }
    return distance + Length(Flattened(glm::make_vec3(member.corridor.getTarget()) - at));
}

} // namespace

Crowd::Crowd(WalkableSurface& surface) : surface(surface) {
    if (!crowd.init(MaxMembers, LargestRadius, &surface.Mesh())) throw std::bad_alloc();
    crowd.getEditableFilter(0)->setIncludeFlags(BakedNavMesh::Open);
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDepth = 3;
    avoidance.horizTime = 1;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

void Crowd::Update(std::span<const Ref<NavAgent>> agents, std::span<const Ref<NavObstacle>> obstacles, float seconds) {
    if (std::ranges::all_of(agents,
                            [](const Ref<NavAgent>& agent) { return agent->state == NavAgent::State::Standing; }))
        return;

    surface.FollowGates();
    DropLeavers();
    for (const Ref<NavObstacle>& obstacle : obstacles) {
        if (dtCrowdAgent* member = Join(*obstacle, obstacle->Radius())) Pin(*member, obstacle->GetNode().Position());
    }
    for (const Ref<NavAgent>& agent : agents) Prepare(*agent);

    const int steps = CeilToInt(seconds / LongestStep);
    for (int step = 0; step < steps; ++step) {
        const float stepTime = seconds / static_cast<float>(steps);
        crowd.update(stepTime, nullptr);
        for (const Ref<NavAgent>& agent : agents) {
            if (agent->HasPath()) Follow(*agent, stepTime);
        }
    }
}

dtCrowdAgent* Crowd::Join(Component& component, float radius) {
    const auto held = std::ranges::find_if(members, [&](const Ref<Component>& member) { return member == &component; });
    if (held != members.end()) return crowd.getEditableAgent(static_cast<int>(held - members.begin()));

    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = MemberHeight;
    params.collisionQueryRange = radius + AvoidanceRange;
    params.pathOptimizationRange = ShortCutRange;
    const Vec3 position = component.GetNode().Position();
    const int place = crowd.addAgent(&position.x, &params);
    if (place < 0) return nullptr;
    members.resize(std::max<std::size_t>(members.size(), place + 1));
    members[place] = component;
    return crowd.getEditableAgent(place);
}

void Crowd::DropLeavers() {
    for (std::size_t place = 0; place < members.size(); ++place) {
        if (members[place] && members[place]->IsRunning()) continue;
        members[place] = nullptr;
        crowd.removeAgent(static_cast<int>(place));
    }
}

void Crowd::Prepare(NavAgent& agent) {
    dtCrowdAgent* member = Join(agent, agent.radius);
    if (!member) {
        if (agent.state != NavAgent::State::Standing)
            Log::Error("{}: more than {} agents are enabled", agent.LogName(), MaxMembers);
        return agent.Stand();
    }
    const Vec3 position = agent.GetNode().Position();
    const bool wasPlaced = agent.HasPath() && Distance(position, agent.lastPosition) > PlacementTolerance;
    if ((agent.IsPathPending() || wasPlaced) && !Plan(agent, *member)) agent.Stand();
    if (!agent.HasPath()) return Pin(*member, position);

    // Avoidance also shies away from the mesh's edges, and so is used only among others.
    member->params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (member->nneis > 0) member->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

bool Crowd::Plan(NavAgent& agent, dtCrowdAgent& member) {
    const Vec3 position = agent.GetNode().Position();
    const std::optional<Route> route = surface.FindRoute(position, agent.destination);
    if (!route) return false;
    std::array<Vec3, DT_CROWDAGENT_MAX_CORNERS * 4> corners;
    const int cornerCount = surface.FindCorners(*route, corners);
    float length = 0;
    for (int i = 1; i < cornerCount; ++i) length += Distance(corners[i - 1], corners[i]);
    if (length <= std::max(agent.stoppingDistance, ArrivalTolerance)) return false;

    Pin(member, route->start);
    std::copy_n(&agent.velocity.x, 3, member.vel);
    member.state = DT_CROWDAGENT_STATE_WALKING;
    member.params.maxSpeed = agent.speed;
    member.params.maxAcceleration = agent.acceleration;
    member.boundary.reset();
    // Detour plans the rest of a route that is too long for the corridor when the agent nears its end.
    member.corridor.reset(route->polygons.front(), member.npos);
    member.corridor.setCorridor(&route->end.x, route->polygons.data(),
                                static_cast<int>(std::min(route->polygons.size(), MaxCorridorPolygons)));
    member.targetState = DT_CROWDAGENT_TARGET_VALID;
    member.targetRef = route->polygons.back();
    member.targetReplanTime = 0;
    std::copy_n(&route->end.x, 3, member.targetPos);

    agent.state = NavAgent::State::Walking;
    agent.remainingDistance = length;
    agent.lastPosition = position;
    return true;
}

void Crowd::Follow(NavAgent& agent, float seconds) {
    dtCrowdAgent& member = *Join(agent, agent.radius);
    const Vec3 position = glm::make_vec3(member.npos);
    agent.Advance(position, glm::make_vec3(member.vel), seconds);

    // Detour plans anew when a gate closes across the route.
    const bool isLost = member.state != DT_CROWDAGENT_STATE_WALKING ||
                        member.targetState == DT_CROWDAGENT_TARGET_NONE ||
                        member.targetState == DT_CROWDAGENT_TARGET_FAILED;
    if (!isLost && member.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    agent.remainingDistance = DistanceLeft(member);
    if (isLost || agent.remainingDistance <= std::max(agent.stoppingDistance, ArrivalTolerance)) {
        agent.Stand();
        Pin(member, position);
    }
}

} // namespace engine
