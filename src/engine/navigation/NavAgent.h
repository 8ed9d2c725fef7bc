#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Walks its node over the navigation mesh, round other agents and moving obstacles, and turns it the way it goes.
///
/// It touches the node only while it walks. The node may be placed at any time, and a walk goes on from there.
/// Disabling the agent ends its walk.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts a walk, which ends as near to the point as the agent can get. A disabled agent ignores it.
    void SetDestination(Vec3 point);

    /// True from `SetDestination` until the way has been planned, which follows the frame's `OnFrame` hooks.
    bool IsPathPending() const { return state == State::Pending; }
    /// True until the agent arrives or gives up.
    bool HasPath() const { return state == State::Walking; }
    /// What is left of the walk: infinite while pending, and 0 once it is over.
    float RemainingDistance() const { return remainingDistance; }
    /// The walk is over this far from its end.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    Vec3 Velocity() const { return velocity; }

private:
    friend class Crowd;
    friend class Navigation;

    enum class State { Standing, Pending, Walking };

    void OnEnabled() override;
    void OnDisabled() override;
    void Stand();
    /// Moves and turns the node.
    void Advance(Vec3 position, Vec3 newVelocity, float seconds);

    float speed = 3.5f;
    float acceleration = 20;
    /// In degrees a second; at 0 the node is never turned.
    float angularSpeed = 540;
    float stoppingDistance = 0;
    float radius = 0.5f;

    State state = State::Standing;
    Vec3 destination;
    Vec3 velocity;
    float remainingDistance = 0;
    /// Where the agent last left its node, to notice when someone else has moved it.
    Vec3 lastPosition;
};

} // namespace engine
