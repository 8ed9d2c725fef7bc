#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box that turns and scales with its node.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    ColliderShape ShapeAt(Vec3 scale) const override;

    Vec3 center;
    Vec3 size{1};
};

} // namespace engine
