#pragma once

#include "game/player/enemies/Fighter.h"
#include "game/player/enemies/ai/AiStateRangeAttack.h"

namespace game {

/// An enemy that shoots along a lane, and goes home once the player has fallen.
class RangeFighter final : public Fighter {
public:
    void Describe(Fields& fields) override;

    /// Breaks off whatever it is doing, for a story scene to take over.
    void DisableState() { SetState(nullptr); }

private:
    void OnInitialize() override;
    AiStateAttack& AttackState() override { return _rangeAttack; }

    AiStateRangeAttack _rangeAttack;
};

} // namespace game
