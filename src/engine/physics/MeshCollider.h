#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace engine {

/// The triangles of a model: its own, or else what its node's `MeshRenderer` shows when they are first needed.
///
/// It is only a surface unless it is convex. Then it is the solid hull around them, as it is beside a `RigidBody`.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    struct Triangles {
        std::vector<Vec3> corners;
        Bounds bounds;
        bool isHull = false;
    };

    ColliderShape ShapeAt(Vec3 scale) const override;
    Triangles ReadTriangles() const;

    Asset<Model> model;
    bool convex = false;
    mutable std::optional<Triangles> triangles;
};

} // namespace engine
