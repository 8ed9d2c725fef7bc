/*
 * Implements vector, rotation and box helpers in which degenerate input, such as a zero-length
 * direction, gets a defined result instead of NaN. Angles go in and come out in degrees. The
 * rotation functions share one convention, so `EulerAngles` yields angles from which `Euler`
 * rebuilds the same rotation.
 */
#include "engine/base/Math.h"

#include <limits>

namespace engine {

namespace {

// Callers can compare the result with zero to detect a missing direction, as `LookRotation` does.
template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > MinDirectionLength ? v / length : Vector(0);
}

// Takes an `atan2` result to the range from 0 to 360: -90 becomes 270.
float WrapDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    // A rounding error just below 0 must not come out as 360.
    return degrees < -0.0001f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamping comes first because converting an out-of-range double to int is undefined. 1e12
    // gives 2147483647, and -3.7 gives -3.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float MoveTowards(float from, float to, float maxStep) {
    // The last step lands exactly on `to`: from 3 to 10 by 4 goes 7, then 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

float Angle(Vec3 a, Vec3 b) {
    if (Length(a) <= MinDirectionLength || Length(b) <= MinDirectionLength) return 0;
    // The lengths cancel out, so neither vector needs to be normalized, and precision holds near 0
    // and 180, where an arccosine loses it.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadiansToDegrees;
}

// Applied to a vector, the roll about Forward comes first, then the pitch about Right, then the
// yaw about Up. Changing the order breaks `EulerAngles`.
Quat Euler(Vec3 degrees) {
    // Most turns are about one axis, and a zero angle needs no sine.
    Quat rotation = degrees.y != 0 ? AngleAxis(degrees.y, axis::Up) : Quat();
    if (degrees.x != 0) rotation *= AngleAxis(degrees.x, axis::Right);
    if (degrees.z != 0) rotation *= AngleAxis(degrees.z, axis::Forward);
    return rotation;
}

// Pitch comes out within 90 degrees of level, so the angles can differ from those given to
// `Euler`: (100, 0, 0) returns as (80, 180, 180), the same rotation. Looking up by 30 gives a
// pitch of 330.
Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * axis::Right;
    const Vec3 up = rotation * axis::Up;
    const Vec3 forward = rotation * axis::Forward;
    const float level = Length(Flattened(forward));
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 0.0005f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(Cross(up, z));
    // `up` is parallel to the direction or zero, so another sideways axis is needed: Right without
    // its part along `z`, or, when `z` itself lies close to Right, one derived from Up.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(axis::Right - z * z.x) : Normalized(Cross(axis::Up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

float Angle(Quat a, Quat b) {
    const Quat between = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value makes both give the
    // smaller angle, at most 180.
    return 2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * RadiansToDegrees;
}

Quat NlerpUnclamped(Quat from, Quat to, float t) {
    // Flipping `to` takes the shorter way round. Without it, blending q with -q halfway would add
    // up to zero, which cannot be normalized.
    return glm::normalize(from * (1 - t) + (Dot(from, to) < 0 ? -to : to) * t);
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

// The matrix scales first, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Rect::Contains(Vec2 point) const {
    return glm::all(glm::greaterThanEqual(point, position)) && glm::all(glm::lessThanEqual(point, Max()));
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
}

// The absolute columns give the axis-aligned box that encloses the turned one: extents (1, 2, 3)
// turned 90 degrees about Up become (3, 2, 1).
Bounds Bounds::Transformed(const Mat4& matrix) const {
    return {matrix * Vec4(center, 1), glm::abs(Vec3(matrix[0])) * extents.x + glm::abs(Vec3(matrix[1])) * extents.y +
                                          glm::abs(Vec3(matrix[2])) * extents.z};
}

} // namespace engine
