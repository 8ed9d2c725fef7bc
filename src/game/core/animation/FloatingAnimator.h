#pragma once

#include "game/Prelude.h"

namespace game {

/// Bobs its node between two local heights, also while the game is paused.
class FloatingAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts, or starts again.
    void DoFloating();

    Tween FloatingSequence;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool autoStart = true;
    /// Of one way.
    float duration = 1;
    float pointA = 0;
    float pointB = 0;
    Ease ease = Ease::Linear;
};

} // namespace game
