#include "engine/base/Random.h"

#include "engine/base/Global.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    constexpr float Largest24Bits = 0xffffff;
    return static_cast<float>(Next() >> 40) / Largest24Bits;
}

int RandomGenerator::IntBelow(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0, 2 * Pi);
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float angle = Range(0, 2 * Pi);
    const float height = Range(-1, 1);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomGenerator::Rotation() {
    const Quat aim = LookRotation(OnUnitSphere());
    return aim * AngleAxis(Range(0, 360), axis::Forward);
}

RandomGenerator& Random::Generator() {
    return Global<RandomGenerator>();
}

} // namespace engine
