#include "game/core/animation/TransformBaseState.h"

namespace game {

void TransformBaseState::Describe(Fields& fields) {
    fields.Optional("_transformTarget", TransformTarget);
    fields.Optional("_animationTimeRange", AnimationTimeRange);
    fields.Optional("_delay", Delay);
}

void TransformBaseState::StateEntered() {
    _animationTime = Random::Range(AnimationTimeRange);
    _passedT = 0;
    _delayPassedTime = 0;
    _targetIsActive = TransformTarget->IsActive();
    OnStateEntered();
}

void TransformBaseState::Update(float deltaTime) {
    _delayPassedTime += deltaTime;
    if (_delayPassedTime < Delay) return;

    if (!std::exchange(_targetIsActive, true)) TransformTarget->SetActive(true);

    // Without a duration, a frame of no time would make the progress not-a-number for good.
    _passedT = _animationTime > 0 ? _passedT + deltaTime / _animationTime : 1;
    if (_passedT >= 1) {
        _passedT = 1;
        // Called on a copy, since the action may replace or clear itself.
        if (const auto action = _stateEndedAction) action(*this);
    }
    UpdateTransformation(deltaTime, _passedT);
}

void TransformBaseState::ClearEvents() {
    _stateEndedAction = nullptr;
    OnEventsCleared();
}

void TransformBaseState::CalculateDistanceToTarget(Vec3 point) {
    _distanceToTargetSquared = DistanceSquared(TransformTarget->Position(), point);
}

} // namespace game
