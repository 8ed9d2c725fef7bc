#pragma once

#include <memory>
#include <vector>

namespace engine {

/// A designer's curve: cubic pieces through keys, held at the end values outside them. Copies share their keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// The smooth step from 0 to 1.
    Curve() = default;
    /// The keys must be in order of time, and at least one.
    explicit Curve(std::vector<Key> keys);

    /// From `from` at time 0 to `to` at time 1, level at both ends.
    static Curve SmoothStep(float from, float to) { return Curve({{0, from}, {1, to}}); }
    /// `SmoothStep(1, 1)`, whose keys every copy shares: the default of many settings, made without an allocation.
    static Curve One();
    /// Straight lines between the keys, whatever slopes they carry.
    static Curve Linear(std::vector<Key> keys);

    float Evaluate(float time) const;

private:
    std::shared_ptr<const std::vector<Key>> keys;
};

} // namespace engine
