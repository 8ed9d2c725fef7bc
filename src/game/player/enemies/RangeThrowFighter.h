#pragma once

#include "game/player/enemies/Fighter.h"
#include "game/player/enemies/ai/AiStateRangeThrowAttack.h"

namespace game {

/// An enemy that throws things along a lane.
class RangeThrowFighter final : public Fighter {
public:
    void Describe(Fields& fields) override;

private:
    AiStateAttack& AttackState() override { return _rangeThrowAttack; }

    AiStateRangeThrowAttack _rangeThrowAttack;
};

} // namespace game
