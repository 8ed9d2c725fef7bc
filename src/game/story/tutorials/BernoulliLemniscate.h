#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

/// The figure-eight that a hint traces.
class BernoulliLemniscate {
public:
    /// Where the parameter stops.
    static constexpr float maxRotateAngle = 6.21f;
    /// The parameter's step.
    static constexpr float accuracy = 0.1f;

    /// One figure-eight round `center`, from its right tip, whose tips lie d × √2 to either side: 63 points.
    static std::vector<Vec2> GeneratePoint(Vec3 center, float d);
};

} // namespace game
