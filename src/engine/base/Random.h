#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

/// A small generator that gives the same numbers everywhere. Game code draws from `Random`; a generator of one's own
/// is for what must not disturb the game's sequence, such as particles and synthesised noise.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    /// From 0 to 1, both possible.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but excluding `end`; `min` when that is empty.
    int IntBelow(int min, int end);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The game's one seeded generator: the same seed, clock and input give the same run.
class Random {
public:
    static float Value() { return Generator().Value(); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float Range(Vec2 range) { return Range(range.x, range.y); }
    /// From `min` to `max`, both possible.
    static int Int(int min, int max) { return IntBelow(min, max + 1); }
    static int IntBelow(int min, int end) { return Generator().IntBelow(min, end); }
    static Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static Quat Rotation() { return Generator().Rotation(); }

    template <class List>
    static void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[IntBelow(0, count)], list[count - 1]);
        }
    }

private:
    static RandomGenerator& Generator();
};

} // namespace engine
