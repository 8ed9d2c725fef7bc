#pragma once

#include "game/player/feedback/CombatSprite.h"

namespace game {

/// The circle round the player that shows how far the wand reaches, while they fight an enemy.
class CombatRangeVisualizer final : public CombatSprite {
public:
    void Describe(Fields& fields) override;
};

} // namespace game
