#pragma once

#include "game/player/enemies/ai/AiStateBase.h"

namespace game {

/// Stands for a random while.
class AiStateWait final : public AiStateBase {
public:
    void Describe(Fields& fields);
    void Enter() override;
    void Update(float deltaTime) override;

private:
    Vec2 _waitTimeRange;

    float _waitTime = 0;
    float _passedTime = 0;
};

} // namespace game
