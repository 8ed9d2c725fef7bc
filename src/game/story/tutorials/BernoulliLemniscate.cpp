#include "game/story/tutorials/BernoulliLemniscate.h"

#include <cmath>

namespace game {

std::vector<Vec2> BernoulliLemniscate::GeneratePoint(Vec3 center, float d) {
    const float a = d * 1.4142135f;
    std::vector<Vec2> points;
    // The parameter adds up in single precision, as the shape was made with.
    for (float t = 0; t < maxRotateAngle; t += accuracy) {
        const float sine = std::sin(t);
        const float cosine = std::cos(t);
        const float divisor = 1 + sine * sine;
        points.emplace_back(center.x + a * cosine / divisor, center.y + a * sine * cosine / divisor);
    }
    return points;
}

} // namespace game
