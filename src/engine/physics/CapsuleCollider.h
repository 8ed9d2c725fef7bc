#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along its node's up axis. Its height includes both caps, and never counts as less than their sum.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    ColliderShape ShapeAt(Vec3 scale) const override;

    Vec3 center;
    float radius = 0.5f;
    float height = 2;
};

} // namespace engine
