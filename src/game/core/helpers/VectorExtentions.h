#pragma once

#include "game/Prelude.h"

namespace game {

/// Small sums on vectors.
namespace VectorExtentions {

inline float SqrDistance2D(Vec2 a, Vec2 b) {
    return Dot(a - b, a - b);
}
inline float Distance2D(Vec2 a, Vec2 b) {
    return Distance(a, b);
}
inline float SqrDistance3D(Vec3 a, Vec3 b) {
    return DistanceSquared(a, b);
}
inline bool SqrDistanceBetweenLessThen(Vec2 a, Vec2 b, float sqrDistance) {
    return SqrDistance2D(a, b) < sqrDistance;
}
inline Vec3 Vector3FromSingleNumber(float number) {
    return Vec3(number);
}

/// From x to y, both possible.
inline float AsRangeRandomValue(Vec2 range) {
    return Random::Range(range);
}
/// From x up to but excluding y.
inline int AsRangeRandomValue(IVec2 range) {
    return Random::IntBelow(range.x, range.y);
}

} // namespace VectorExtentions

namespace GameHelpers {
/// Halves go to the even neighbour.
inline IVec3 GetPositionRounded(Vec3 position) {
    return {RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z)};
}
} // namespace GameHelpers

} // namespace game
