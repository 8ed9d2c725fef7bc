#pragma once

#include "game/Prelude.h"

namespace game {

/// Shakes its node every few seconds, to draw the eye.
class ShakeAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts shaking, or starts again.
    void DoFloating();

    Tween ShakeSequence;

private:
    static constexpr float Pause = 2;

    void OnEnabled() override;
    void OnDisabled() override;

    bool autoStart = true;
    float duration = 0.6f;
    int strength = 8;
    int vibrato = 6;
    Ease ease = Ease::OutQuad;
};

} // namespace game
