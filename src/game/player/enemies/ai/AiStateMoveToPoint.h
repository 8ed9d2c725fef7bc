#pragma once

#include "game/player/enemies/ai/AiStateBase.h"

namespace game {

/// Walks to a point, or as near to it as there is a way.
class AiStateMoveToPoint final : public AiStateBase {
public:
    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override;

    Vec3 TargetPoint() const { return _targetPoint; }
    void SetTargetPoint(Vec3 point) { _targetPoint = point; }

private:
    Vec3 _targetPoint;
};

} // namespace game
