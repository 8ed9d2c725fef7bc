/*
 * Sorts the colliders under a root into floors, walls and gates, each turned into triangles in
 * world space. Shapes are first built round their own centre, then placed by `SolidOf`, which also
 * measures their bounds. The lists keep the order of the scene walk, and that order counts when
 * two collections are compared.
 */
#include "engine/navigation/NavGeometry.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

// The corners lie on the circle, so the flat sides come in to about 0.97 of the radius.
constexpr int RoundSides = 12;

/// An upright prism whose outline runs clockwise as seen from above.
std::vector<Vec3> Prism(std::span<const Vec3> outline, float halfHeight) {
    const Vec3 up = axis::Up * halfHeight;
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3& a = outline[i];
        const Vec3& b = outline[(i + 1) % outline.size()];
        // Both caps fan out from the axis, which the outline must therefore enclose. The lower one
        // runs the other way round to face down. With the side that makes 12 corners for each
        // edge: 48 for a box, 144 for a round shape.
        corners.insert(corners.end(), {up, a + up, b + up, -up, b - up, a - up});
        corners.insert(corners.end(), {a + up, a - up, b - up, a + up, b - up, b + up});
    }
    return corners;
}

/// Measured from the shape's centre. To a walker, a sphere or a capsule is as good as a column.
std::vector<Vec3> Triangulate(const ColliderShape& shape) {
    const Vec3 e = shape.extents;
    if (shape.kind == Kind::Box) {
        const Vec3 outline[] = {{e.x, 0, e.z}, {e.x, 0, -e.z}, {-e.x, 0, -e.z}, {-e.x, 0, e.z}};
        return Prism(outline, e.y);
    }
    if (shape.kind == Kind::Sphere || shape.kind == Kind::Capsule) {
        Vec3 outline[RoundSides];
        for (int i = 0; i < RoundSides; ++i)
            outline[i] = AngleAxis(360.0f * i / RoundSides, axis::Up) * Vec3(0, 0, e.x);
        // For round shapes, `extents.x` serves as the radius and `extents.y` as half the height.
        return Prism(outline, e.y);
    }
    std::vector<Vec3> corners;
    for (const Vec3& corner : shape.corners) corners.push_back(corner * shape.scale);
    const bool isMirrored = shape.scale.x * shape.scale.y * shape.scale.z < 0;
    // Mirroring turns triangles inside out, and walkable ground is told by which way a face
    // points. Reversing the whole list turns each one back: a b c, d e f becomes f e d, c b a.
    if (isMirrored) std::ranges::reverse(corners);
    return corners;
}

NavSolid SolidOf(const Collider& collider) {
    const ColliderShape shape = collider.Shape();
    const Node& node = collider.GetNode();
    NavSolid solid{Triangulate(shape), Vec3(std::numeric_limits<float>::max()),
                   Vec3(std::numeric_limits<float>::lowest()), shape.kind != Kind::Mesh};
    // The centre is an offset in the node's own frame, so it is added before the rotation.
    for (Vec3& corner : solid.corners) {
        corner = node.Position() + node.Rotation() * (shape.center + corner);
        solid.min = glm::min(solid.min, corner);
        solid.max = glm::max(solid.max, corner);
    }
    return solid;
}

// Baked in, these would leave their mark where they happened to stand. A rigid body counts only on
// the collider's own node, not on a parent.
bool Moves(const Node& node) {
    return node.GetComponentInParents<NavAgent>() || node.GetComponentInParents<CharacterMover>() ||
           node.GetComponent<RigidBody>();
}

} // namespace

NavGeometry NavGeometry::Collect(const Node& root, const NavMeshSettings& settings) {
    NavGeometry geometry;
    root.ForEachComponent<Collider>(Search::IncludeInactive, [&](const Collider& collider) {
        const Node& node = collider.GetNode();
        NavObstacle* obstacle = node.GetComponent<NavObstacle>();
        // A gate's shape is its node's first collider, the same one that `NavObstacle` looks up
        // when it wakes. Further colliders there are sorted like any others.
        if (obstacle && node.GetComponent<Collider>() == &collider) {
            if (obstacle->IsMoving()) return;
            // Taken even when disabled or a trigger, since whether a gate blocks is asked later
            // and may change.
            geometry.gates.emplace_back(obstacle);
            geometry.gateSolids.push_back(SolidOf(collider));
        } else if (collider.IsEnabled() && !collider.IsTrigger() && !Moves(node)) {
            // A layer in both masks counts as a floor.
            if (settings.floors.Contains(node.GetLayer())) {
                geometry.floors.push_back(SolidOf(collider));
            } else if (settings.walls.Contains(node.GetLayer())) {
                geometry.walls.push_back(SolidOf(collider));
            }
        }
    });
    return geometry;
}

} // namespace engine
