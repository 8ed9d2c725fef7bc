#pragma once

#include "game/player/feedback/CombatSprite.h"

namespace game {

/// The mark on the ground that slides under the player's target.
class CombatTargetHighlighter final : public CombatSprite {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppearing() override;
    Vec3 GroundPosition() const;

    float _moveSpeed = 50;
    Vec3 _offsetFromGround{0, 0.4f, 0};
    LayerMask _groundLayer;
};

} // namespace game
