#pragma once

#include "game/player/enemies/ai/AiStateBase.h"

namespace game {

/// Runs after the player until they are near and in sight.
class AiStateChaceTarget final : public AiStateBase {
public:
    void Describe(Fields& fields);
    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override;

    Node& Target() const { return *_target; }
    void SetTarget(Node& target) { _target = target; }
    float DistanceToStop() const { return _distanceToStop; }
    void SetDistanceToStop(float value) { _distanceToStop = value; }

private:
    void HeadForTarget();
    void StopAndEnd() const;

    float _distanceToStop = 1;
    /// Counted from the last change of destination, so it matters only when it is the shorter of the two times.
    float _staminaTime = 3;
    float _updateDestinationTime = 0.5f;

    Ref<Node> _target;
    float _passedTime = 0;
};

} // namespace game
