/*
 * Gives the value of a keyed number at any time, in straight lines or as a smooth cubic curve. The
 * constructor prepares everything, a closing key for a track that wraps and the slopes for a
 * smooth one, so that Evaluate only has to find the two keys around the time.
 */
#include "engine/animation/Track.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Gradient(const Track::Key& from, const Track::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// Level where the track turns round, and elsewhere never steep enough to overshoot a neighbour.
float SlopeBetween(float before, float after) {
    if (before * after <= 0) return 0;
    // Slopes of 1 and 9 average 5, which is cut to 3, three times the flatter one.
    const float limit = 3 * std::min(std::abs(before), std::abs(after));
    return std::clamp((before + after) / 2, -limit, limit);
}

} // namespace

Track::Track(std::vector<Key> written, float period, bool smooth)
    : keys(std::move(written)), period(keys.size() > 1 ? period : 0), smooth(smooth) {
    const Key first = keys.front();
    // Keys at 0 and 0.4 with a period of 1 get a copy of the first at 1, which closes the loop.
    if (keys.back().time < first.time + this->period) keys.push_back({first.time + period, first.value});
    if (smooth && keys.size() > 1) FitSlopes();
}

void Track::FitSlopes() {
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    if (period > 0) {
        // The first and last key are the same point of the loop, so both take the slope across the
        // seam. Without a period the end slopes stay 0.
        keys[0].slope = SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
        keys[last].slope = keys[0].slope;
    }
}

float Track::Evaluate(float time) const {
    // Rounding down also brings times before the first key into range: with a period of 1 from 0,
    // -0.25 becomes 0.75.
    if (period > 0) time -= period * std::floor((time - keys.front().time) / period);
    if (time <= keys.front().time) return keys.front().value;

    const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (to == keys.end()) return keys.back().value;

    // There is a key before `to`, because times up to the first key have returned above.
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to->value - from.value;
    if (!smooth) return from.value + rise * t;
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

} // namespace engine
