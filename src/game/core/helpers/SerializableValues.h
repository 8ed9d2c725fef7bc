#pragma once

#include "game/Prelude.h"

namespace game {

// Engine values in a form that a saved record can hold, with a named member for each component.

/// A colour for a saved record.
struct ColorSerializable {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    ColorSerializable() = default;
    explicit ColorSerializable(Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    Color ToColor() const { return {r, g, b, a}; }
    void Describe(Fields& fields);
};

/// A rotation for a saved record.
struct QuaternionSerializable {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    QuaternionSerializable() = default;
    explicit QuaternionSerializable(Quat rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}

    Quat ToQuaternion() const { return {w, x, y, z}; }
    void Describe(Fields& fields);
};

/// A 2D vector for a saved record.
struct Vector2Serializable {
    float x = 0;
    float y = 0;

    Vector2Serializable() = default;
    explicit Vector2Serializable(Vec2 vector) : x(vector.x), y(vector.y) {}

    Vec2 ToVector3() const { return {x, y}; }
    void Describe(Fields& fields);
};

/// A 3D vector for a saved record.
struct Vector3Serializable {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3Serializable() = default;
    explicit Vector3Serializable(Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    Vec3 ToVector3() const { return {x, y, z}; }
    void Describe(Fields& fields);
};

} // namespace game
