/*
 * Works out the colour shares of one point of a look by formula, without any stored picture.
 * SampleLook picks the formula, and the longer ones have a function each. Most shapes are first
 * measured as a distance that is negative inside, which Inside or Ramp then turns into a
 * soft-edged coverage. Nothing is kept between calls, so the same point gives the same sample.
 */
#include "engine/render/effects/EffectLook.h"

#include <array>

namespace engine {
namespace {

/// Goes smoothly from 0 at `from` to 1 at `to`, which may lie on either side.
float Ramp(float from, float to, float value) {
    // The two ends must differ, or this divides by zero. With the ends swapped both differences
    // change sign: from 0.5 to 0.1, a value of 0.2 gives t = 0.75 and a result of about 0.84.
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// The coverage at this signed distance from an outline, which is negative inside.
float Inside(float distance) {
    // The outline itself gets half coverage. The soft edge is 0.05 wide, about 2.4 pixels when 96
    // pixels span the 2 units of the square.
    return Ramp(0.025f, -0.025f, distance);
}

// The quotient is the share of the way from a to b at which p projects onto the line, so a and b
// must differ.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    return Distance(p, Lerp(a, b, Dot(p - a, b - a) / Dot(b - a, b - a)));
}

/// The signed distance to a star whose first point is straight up.
float DistanceToStar(Vec2 p, int points, float outer, float inner) {
    const float half = Pi / static_cast<float>(points);
    // Folds the whole star onto half of one point, so that a single edge stands for all of them.
    // With five points half is 36 degrees, and a direction of 100 degrees becomes 100 - 72 = 28.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), 2 * half));
    const Vec2 folded = Length(p) * Vec2(std::sin(angle), std::cos(angle));
    const Vec2 tip(0, outer);
    const Vec2 notch = inner * Vec2(std::sin(half), std::cos(half));
    // At right angles to the edge and pointing outwards, so the dot product below is negative at
    // the centre and gives the distance its sign.
    const Vec2 normal(tip.y - notch.y, notch.x);
    return std::copysign(DistanceToSegment(folded, tip, notch), Dot(folded - tip, normal));
}

LookSample Bubble(Vec2 p) {
    const float glint = Inside(Distance(p, Vec2(-0.33f, 0.38f)) - 0.17f);
    // The middle is a thin film of 0.35 that thickens to 1 at the rim; the glint is opaque
    // wherever it lies.
    const float skin = Lerp(0.35f, 1.0f, Ramp(0.55f, 0.85f, Length(p)));
    return {Inside(Length(p) - 0.93f) * std::max(skin, glint), 1, glint};
}

/// A cloud of round lobes, lit from above.
LookSample Puff(Vec2 p) {
    static constexpr std::array<Vec3, 6> Lobes{{{0, -0.08f, 0.66f},
                                                {-0.16f, 0.32f, 0.6f},
                                                {0.42f, 0.24f, 0.42f},
                                                {0.5f, -0.22f, 0.42f},
                                                {-0.58f, -0.16f, 0.38f},
                                                {-0.2f, -0.4f, 0.42f}}};
    const auto distance = [](Vec2 point) {
        float nearest = 1;
        for (const Vec3& lobe : Lobes) nearest = std::min(nearest, Distance(point, Vec2(lobe)) - lobe.z);
        return nearest;
    };
    // The second distance is taken a little to the lower right. Where that point already leaves
    // the cloud the shade falls towards 0.87, which darkens the lower right edge.
    return {Inside(distance(p)), Lerp(1.0f, 0.87f, Ramp(-0.12f, 0.1f, distance(p + Vec2(0.12f, -0.24f))))};
}

/// A soft cloud that fills most of its square, since every pixel of the square is paid for.
LookSample Mist(Vec2 p) {
    const float angle = std::atan2(p.y, p.x);
    // Whole multiples of the angle make the wavy outline close without a seam. It stays between
    // 0.805 and 0.995, so it keeps within the square and above the 0.5 where the mist is full.
    const float edge = 0.9f + 0.05f * std::sin(5 * angle) + 0.045f * std::sin(3 * angle + 1);
    const float billow = std::sin(5 * p.x + 2 * std::sin(4 * p.y)) * std::sin(4 * p.y + 1);
    return {Ramp(edge, 0.5f, Length(p)), 0.93f + 0.05f * p.y + 0.02f * billow, 0.2f * Ramp(-0.2f, 0.8f, p.y)};
}

LookSample Twinkle(Vec2 p) {
    // A power below 1 bends the sides inwards to leave four points. Full coverage reaches to about
    // 0.83 along an axis, but only to about 0.25 in both x and y on the diagonal.
    const float pinch = std::pow(std::abs(p.x), 0.58f) + std::pow(std::abs(p.y), 0.58f);
    return {std::max(Ramp(1.02f, 0.9f, pinch), 0.35f * Ramp(0.8f, 0, Length(p))), 1, Ramp(0.8f, 0.4f, pinch)};
}

/// A drop with its point up.
LookSample Flame(Vec2 p) {
    constexpr float Belly = -0.3f;
    const float rise = Clamp01((p.y - Belly) / 1.2f);
    // Measures to a ball at the point's own height whose radius shrinks as it rises: 0.62 at the
    // belly, 0.3875 halfway and 0 at the tip, where y is 0.9. Below the belly the ball stays put,
    // which rounds the bottom.
    const float distance = Distance(p, Vec2(0, Belly + 1.2f * rise)) - 0.62f * (1 - rise * rise * (2 - rise));
    return {Inside(distance), 1, 0.55f * Ramp(0.45f, 0.1f, Distance(p, Vec2(0, Belly)))};
}

/// Two curved strokes that chase each other round.
LookSample Swirl(Vec2 p) {
    // Runs from 0 to 1 twice in a full turn, which makes two strokes out of one formula.
    const float along = std::fmod(std::atan2(p.y, p.x) + Pi, Pi) / Pi;
    // Squaring moves the thickest place from the middle to about 0.71 of the way, while both ends
    // still taper to nothing.
    const float thickness = 0.11f * std::sin(Pi * along * along);
    const float distance = std::abs(Length(p) - Lerp(0.62f, 0.86f, along)) - thickness;
    return {Inside(distance) * Ramp(0.1f, 0.55f, along), 1, 0.7f * Ramp(0, -0.1f, distance)};
}

LookSample Bolt(Vec2 p) {
    static constexpr std::array<Vec2, 6> Corners{
        {{0.1f, 0.86f}, {-0.3f, 0.4f}, {0.32f, 0.2f}, {-0.3f, -0.28f}, {0.22f, -0.42f}, {-0.08f, -0.86f}}};
    float distance = 1;
    for (std::size_t i = 1; i < Corners.size(); ++i) {
        distance = std::min(distance, DistanceToSegment(p, Corners[i - 1], Corners[i]));
    }
    // Narrows the stroke towards its ends: the divisor is 1.15 at mid-height and 0.29 at the
    // outermost corners. It stays positive because y keeps within -1 to 1.
    distance /= 1.15f - std::abs(p.y);
    return {Ramp(0.2f, 0.1f, distance), 1, Ramp(0.09f, 0.03f, distance)};
}

/// A kite with four facets.
LookSample Shard(Vec2 p) {
    constexpr float Waist = -0.25f;
    const bool isUpper = p.y > Waist;
    // Equals 1 on the outline, with tips at y = 0.95 and y = -0.95; the kite is taller above the
    // waist than below.
    const float reach = std::abs(p.x) / 0.6f + std::abs(p.y - Waist) / (isUpper ? 1.2f : 0.7f);
    if (p.x < 0) return {Inside((reach - 1) / 2), 1, isUpper ? 0.5f : 0.1f};
    return {Inside((reach - 1) / 2), isUpper ? 0.95f : 0.7f};
}

/// A curled sheet with lines of writing.
LookSample Page(Vec2 p) {
    const float x = std::abs(p.x + 0.07f * std::sin(2.5f * p.y));
    const float outline = std::max(x - 0.66f, std::abs(p.y) - 0.9f);
    // Lines recur every 0.42, and the second factor keeps them 0.22 inside the edge, so only those
    // at 0 and 0.42 either way remain.
    const float writing = Inside(std::abs(std::remainder(p.y, 0.42f)) - 0.05f) * Inside(outline + 0.22f);
    return {Inside(outline), 1 - 0.4f * writing - 0.22f * Ramp(-0.1f, -0.04f, outline)};
}

/// Two strands that wind round each other.
LookSample Ripples(Vec2 p) {
    // One full wave from bottom to top, so that the band joins up with its next repeat. The
    // strands cross in the middle and at both ends, and the brighter one changes from crossing to
    // crossing.
    const float swing = 0.72f * std::sin(Pi * p.y);
    const float front = 0.6f + 0.4f * std::cos(Pi * p.y);
    const float first = front * Ramp(0.24f, 0.08f, std::abs(p.x - swing));
    const float second = (1.2f - front) * Ramp(0.24f, 0.08f, std::abs(p.x + swing));
    return {std::max(first, second)};
}

} // namespace

LookSample SampleLook(EffectLook look, Vec2 p) {
    const float radius = Length(p);
    const float across = std::abs(p.x);
    switch (look) {
        case EffectLook::Solid: return {1};
        case EffectLook::Dot: return {Ramp(0.98f, 0, radius)};
        case EffectLook::Orb: return {Ramp(0.98f, 0.35f, radius), 1, Ramp(0.5f, 0.18f, radius)};
        case EffectLook::Disc: {
            const float glint = Ramp(0.3f, 0.18f, Distance(p, Vec2(-0.3f, 0.35f)));
            return {Inside(radius - 0.93f), 1 - 0.25f * Ramp(0.85f, 1.1f, Distance(p, Vec2(-0.15f, 0.2f))),
                    0.7f * glint};
        }
        case EffectLook::Ring: {
            const float band = Ramp(0.82f, 0.87f, radius);
            return {Inside(radius - 0.95f) * std::max(band, 0.45f * Ramp(0.55f, 0.95f, radius)), 1, 0.3f * band};
        }
        case EffectLook::Bubble: return Bubble(p);
        case EffectLook::Puff: return Puff(p);
        case EffectLook::Mist: return Mist(p);
        case EffectLook::Spark: {
            const float reach = across + p.y * p.y;
            return {Ramp(0.96f, 0.7f, reach), 1, 0.8f * Ramp(0.5f, 0.1f, reach)};
        }
        case EffectLook::Twinkle: return Twinkle(p);
        case EffectLook::Star: {
            // Taking 0.13 off the distance swells the star and rounds its tips, which then reach
            // about 0.95.
            const float distance = DistanceToStar(p, 5, 0.82f, 0.4f) - 0.13f;
            return {Inside(distance), 1 - 0.15f * Ramp(-0.14f, -0.08f, distance), 0.5f * Ramp(0.45f, 0, radius)};
        }
        case EffectLook::Flash: {
            // Half a turn puts the smaller star's points midway between those of the larger, since
            // 180 degrees is two and a half steps of 72.
            const float distance = std::min(DistanceToStar(p, 5, 0.96f, 0.24f), DistanceToStar(-p, 5, 0.72f, 0.3f));
            return {std::max(Inside(distance), 0.5f * Ramp(0.95f, 0.2f, radius)), 1, Ramp(0.5f, 0.2f, radius)};
        }
        case EffectLook::Flame: return Flame(p);
        case EffectLook::Swirl: return Swirl(p);
        case EffectLook::Bolt: return Bolt(p);
        case EffectLook::Shard: return Shard(p);
        case EffectLook::Page: return Page(p);
        case EffectLook::Ribbon: return {Ramp(0.98f, 0.6f, across)};
        case EffectLook::Beam: {
            const float pulse = 0.06f * std::sin(Pi * p.y);
            return {Ramp(0.98f, 0.35f, across), 1, Ramp(0.36f + pulse, 0.12f + pulse, across)};
        }
        case EffectLook::Ripples: return Ripples(p);
    }
    return {};
}

} // namespace engine
