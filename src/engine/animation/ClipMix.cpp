/*
 * Chooses the clips that a state plays for the present parameters, at most three, and gives them
 * weights. The constructor adds the single clip or lets Blend pick from the motions, and swaps in
 * the clips of the set last, so that the rate and the events come from the clips that really play.
 */
#include "engine/animation/ClipMix.h"

namespace engine {
namespace {

constexpr float FullTurn = 2 * Pi;
/// A clip with less weight than this hardly shows, and stays silent.
constexpr float MinEventWeight = 0.1f;

/// The angle from one direction round to another, from 0 up to a full turn.
float TurnBetween(Vec2 from, Vec2 to) {
    // The arc tangent gives -Pi to Pi. From (1, 0) to (0, -1) it is -Pi / 2, which becomes three
    // quarters of a turn.
    const float angle = std::atan2(from.x * to.y - from.y * to.x, Dot(from, to));
    return angle < 0 ? angle + FullTurn : angle;
}

} // namespace

ClipMix::ClipMix(const AnimatorController::State& state, std::span<const float> parameters, const ClipSet* clipSet)
    : speed(state.speed) {
    if (state.isBlend) {
        Blend(state.motions, {parameters[state.xParameter], parameters[state.yParameter]});
    } else if (!state.motions.empty()) {
        Add(state.motions.front(), 1);
    }
    for (std::size_t i = 0; clipSet && i < count; ++i) shares[i].clip = &clipSet->Replace(*shares[i].clip);
}

void ClipMix::Blend(std::span<const AnimatorController::Motion> motions, Vec2 point) {
    struct Neighbour {
        const AnimatorController::Motion* motion = nullptr;
        float angle = 0;
    };
    const AnimatorController::Motion* centre = nullptr;
    Neighbour left;
    Neighbour right;
    for (const AnimatorController::Motion& motion : motions) {
        if (Length(motion.at) < MinDirectionLength) {
            centre = &motion;
            continue;
        }
        const float angle = TurnBetween(point, motion.at);
        // The nearest clip each way round. A lone clip off the centre is both neighbours at once.
        if (!left.motion || angle < left.angle) left = {&motion, angle};
        if (!right.motion || FullTurn - angle < right.angle) right = {&motion, FullTurn - angle};
    }
    if (!left.motion) return Add(motions.front(), 1);

    // The nearer neighbour gets more: 30 degrees to the left one and 60 to the right one give the
    // right one a third.
    const float rightShare = left.angle / (left.angle + right.angle);
    const float radius = Lerp(Length(left.motion->at), Length(right.motion->at), rightShare);
    // With a centre clip, a point halfway out leaves it half the weight. Without one, only the
    // direction of the point counts.
    const float reach = centre ? Clamp01(Length(point) / radius) : 1;
    if (centre) Add(*centre, 1 - reach);
    Add(*left.motion, reach * (1 - rightShare));
    Add(*right.motion, reach * rightShare);
}

void ClipMix::Add(const AnimatorController::Motion& motion, float weight) {
    if (weight > 0) shares[count++] = {motion.clip.Get(), weight};
}

float ClipMix::PassesPerSecond() const {
    if (count == 0) return speed;
    float rate = 0;
    // Equal weights on clips of 1 and 2 seconds give 0.5 + 0.25 = 0.75 passes per second.
    for (const Share& share : Shares()) rate += share.weight / share.clip->length;
    return rate * speed;
}

std::span<const ClipEvent> ClipMix::Events() const {
    Share strongest{nullptr, MinEventWeight};
    for (const Share& share : Shares()) {
        // A heavier clip without events does not silence a lighter one that has some.
        if (share.weight > strongest.weight && !share.clip->events.empty()) strongest = share;
    }
    if (!strongest.clip) return {};
    return strongest.clip->events;
}

} // namespace engine
