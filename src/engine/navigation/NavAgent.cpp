/*
 * Keeps an agent's walk as a small state and its place in the list that `NavWorld` shares with the
 * frame update. A new destination only marks the walk as pending; `Stand` ends it and clears speed
 * and distance. Being disabled leaves the list and stands, so no half-finished walk is taken up
 * again later.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavWorld.h"

namespace engine {
namespace {

/// Any slower and the direction of travel is mostly noise.
constexpr float MinTurningSpeed = 0.1f;

} // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("acceleration", acceleration);
    fields.Optional("angularSpeed", angularSpeed);
    fields.Optional("stoppingDistance", stoppingDistance);
    fields.Optional("radius", radius);
    fields.Check(speed > 0 && acceleration > 0 && radius > 0, "speed, acceleration and radius must be above 0");
    fields.Check(angularSpeed >= 0 && stoppingDistance >= 0, "angularSpeed and stoppingDistance must not be negative");
}

void NavAgent::SetDestination(Vec3 point) {
    if (!IsRunning()) return;
    destination = point;
    state = State::Pending;
    // The length is unknown until the way is planned; infinity keeps a caller that tests for a
    // small distance from seeing an arrival.
    remainingDistance = std::numeric_limits<float>::infinity();
}

void NavAgent::OnEnabled() {
    Global<NavWorld>().agents.emplace_back(this);
}

void NavAgent::OnDisabled() {
    std::erase(Global<NavWorld>().agents, this);
    Stand();
}

void NavAgent::Stand() {
    state = State::Standing;
    velocity = {};
    remainingDistance = 0;
}

void NavAgent::Advance(Vec3 position, Vec3 newVelocity, float seconds) {
    Node& walker = GetNode();
    walker.SetPosition(position);
    // Read back from the node, so that later comparisons are with what the node itself reports.
    lastPosition = walker.Position();
    velocity = newVelocity;
    if (angularSpeed > 0 && Length(velocity) > MinTurningSpeed) {
        // At 540 degrees a second, a frame of 0.02 seconds allows a turn of 10.8 degrees.
        walker.SetRotation(RotateTowards(walker.Rotation(), LookRotation(Flattened(velocity)), angularSpeed * seconds));
    }
}

} // namespace engine
