#pragma once

#include "game/Prelude.h"

namespace game {

/// Animates one node over a random duration, after a delay. Its owner starts it with `StateEntered` and then calls
/// `Update` every frame.
class TransformBaseState {
public:
    virtual ~TransformBaseState() = default;

    virtual void Describe(Fields& fields);

    /// Starts, or starts again.
    void StateEntered();
    /// Activates the target once the delay has passed.
    void Update(float deltaTime);

    /// The action runs in every `Update` that reaches the end, before the pose is applied. It may restart the state,
    /// but not destroy it.
    void SetStateEndedAction(Callback<void(TransformBaseState&)> action) { _stateEndedAction = std::move(action); }
    void ClearEvents();

    /// Notes how far the target is from the point, by which `CompareTo` orders states, nearest first.
    void CalculateDistanceToTarget(Vec3 point);
    std::partial_ordering CompareTo(const TransformBaseState& other) const {
        return _distanceToTargetSquared <=> other._distanceToTargetSquared;
    }
    float DistanceToTargetSquared() const { return _distanceToTargetSquared; }

    /// A fresh state with the same settings.
    virtual std::unique_ptr<TransformBaseState> CreateBaseCopy(Node& newTarget) const = 0;

    /// The duration that the last start drew.
    float AnimationTime() const { return _animationTime; }
    /// The progress, from 0 to 1.
    float PassedT() const { return _passedT; }

    Ref<Node> TransformTarget;
    /// The shortest and the longest duration.
    Vec2 AnimationTimeRange{0.4f, 0.6f};
    float Delay = 0;

protected:
    virtual void OnStateEntered() = 0;
    virtual void UpdateTransformation(float deltaTime, float passedT) = 0;
    virtual void OnEventsCleared() {}

private:
    float _animationTime = 0;
    float _passedT = 0;
    float _delayPassedTime = 0;
    bool _targetIsActive = false;
    float _distanceToTargetSquared = 0;
    Callback<void(TransformBaseState&)> _stateEndedAction;
};

} // namespace game
