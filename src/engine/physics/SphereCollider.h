#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball, which grows with the largest component of its node's scale.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    ColliderShape ShapeAt(Vec3 scale) const override;

    Vec3 center;
    float radius = 0.5f;
};

} // namespace engine
