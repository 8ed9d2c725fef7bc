/*
 * Lists obstacles that have a radius in `NavWorld` while they are enabled, and answers for both
 * kinds whether they are in the way right now.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavWorld.h"

namespace engine {

REGISTER_COMPONENT(NavObstacle);

void NavObstacle::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Check(radius >= 0, "radius must not be negative");
    // Comes after `radius` has been read, as `IsMoving` depends on it.
    fields.Check(IsMoving() || GetComponent<Collider>(), "needs a radius, or a collider on its node");
}

bool NavObstacle::IsBlocking() const {
    return IsRunning() && (IsMoving() || (collider && collider->IsRunning() && !collider->IsTrigger()));
}

void NavObstacle::OnWake() {
    collider = GetComponent<Collider>();
}

void NavObstacle::OnEnabled() {
    if (IsMoving()) Global<NavWorld>().movingObstacles.emplace_back(this);
}

void NavObstacle::OnDisabled() {
    // Finds nothing to erase for a gate, which was never listed.
    std::erase(Global<NavWorld>().movingObstacles, this);
}

} // namespace engine
