#pragma once

#include "game/Prelude.h"

namespace game {

/// Swings a wardrobe door about its hinge, again and again. A curve that ends on 0 shuts it each time.
class WobbleDoor final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    /// Only y counts: degrees about the upright axis.
    Vec2 wobbleAngle{0, 45};
    /// The least and the most seconds before the first swing.
    Vec2 wobbleDelay{0.5f, 1};
    float wobbleDuration = 1;
    Curve animationCurve;
};

} // namespace game
