/*
 * Evaluates cubic curves from immutable shared keys; a curve without any is the plain smooth step.
 */
#include "engine/base/Curve.h"

#include <stdexcept>

#include "engine/base/Math.h"

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys(std::make_shared<const std::vector<Key>>(std::move(keys))) {
    if (this->keys->empty()) throw std::invalid_argument("a curve needs a key");
}

Curve Curve::One() {
    static const Curve one = SmoothStep(1, 1);
    return one;
}

Curve Curve::Linear(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        Key& from = keys[i - 1];
        Key& to = keys[i];
        // Keys at the same time get slope 0 instead of a division by zero.
        from.outSlope = to.inSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (!keys) {
        const float t = Clamp01(time);
        return t * t * (3 - 2 * t);
    }
    // Finds the first key later than `time`, so `span` is above 0 even with duplicate times, where
    // the last duplicate's value counts.
    const auto to = std::ranges::upper_bound(*keys, time, {}, &Key::time);
    if (to == keys->begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == keys->end()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With keys (0, 0) and (1, 1) and slopes of 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return LerpUnclamped(from.value, to->value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.outSlope * rest - to->inSlope * t);
}

} // namespace engine
