#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees. Vectors start as zero, rotations and
/// matrices as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
/// A vector shorter than this has no direction.
inline constexpr float MinDirectionLength = 0.00001f;

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace axis

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// To the nearest whole number, halves to the even one.
inline float Round(float value) {
    return std::nearbyint(value);
}
/// Cuts toward zero, saturating at the ends of the range; not-a-number gives 0.
int ToInt(double value);
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Steps toward the target by at most `maxStep`, landing on it when it is closer.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline float Dot(Quat a, Quat b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float DistanceSquared(Vec3 a, Vec3 b) {
    return Dot(a - b, a - b);
}
/// The vector laid onto the ground plane.
inline Vec3 Flattened(Vec3 v) {
    return {v.x, 0, v.z};
}
/// The unit vector, or zero for a vector without a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

inline Quat AngleAxis(float degrees, Vec3 unitAxis) {
    return glm::angleAxis(degrees * DegreesToRadians, unitAxis);
}
/// Turns about Z, then X, then Y. Positive yaw is clockwise seen from above.
Quat Euler(Vec3 degrees);
/// The angles that give this rotation, each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
/// Turns +Z to `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);

// Rotation blends take the shorter arc.
Quat NlerpUnclamped(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
inline Quat Nlerp(Quat from, Quat to, float t) {
    return NlerpUnclamped(from, to, Clamp01(t));
}
inline Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// A rectangle by its bottom-left corner and its size.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    /// A point on a face is inside.
    bool Contains(Vec3 point) const;
    /// The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace engine
