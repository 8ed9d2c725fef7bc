/*
 * Turns linear progress into eased progress. One in-curve per family is enough, since the out and
 * in-out forms are that curve mirrored. Family and form are worked out from the number of the
 * `Ease` value, so the order of both enums must agree.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {

namespace {

/// After `Linear`, `Ease` lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
    constexpr float Width = 2.75f;
    // Neighbouring arcs meet at height 1: at t = 1 / Width the first gives 1 and the second 0.25 +
    // 0.75.
    const auto arc = [t](float middle, float lowest) { return (t * Width - middle) * (t * Width - middle) + lowest; };
    if (t < 1 / Width) return arc(0, 0);
    if (t < 2 / Width) return arc(1.5f, 0.75f);
    return t < 2.5f / Width ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are answered here because a family may miss them: Elastic gives about -0.0005 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    // `InOutCubic` is 9, so index 8: family 8 / 3 = 2, `Cubic`, and form 8 % 3 = 2, in-out.
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

} // namespace engine
