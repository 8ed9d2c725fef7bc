#pragma once

// Only for this folder's .cpp files.

#include <variant>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Where a ray or a moving shape first touches a volume.
struct Touch {
    /// Of the whole way.
    float fraction = 0;
    Vec3 point;
    /// Out of the volume.
    Vec3 normal;
};

/// A collider as Bullet knows it: its shape, at the pose that the node had when the world last looked.
class Volume {
public:
    explicit Volume(Collider& collider);

    static Volume& Of(const btBroadphaseProxy& proxy);

    bool IsOn() const { return id != 0; }
    bool IsSolid() const { return !collider.IsTrigger(); }
    bool IsConvex() const { return body.getCollisionShape()->isConvex(); }
    /// Scaled to nothing, and so too small to stand in anyone's way.
    bool IsSpeck() const;
    Vec3 Center() const { return FromBullet(body.getWorldTransform().getOrigin()); }

    /// Takes over the node's pose, and the collider's shape if that has changed.
    void FollowNode();
    /// Gives the node the pose that the simulation has come to.
    void MoveNode() const;

    /// Misses when it starts inside.
    std::optional<Touch> CastRay(Vec3 from, Vec3 to) const;
    /// Where a convex shape that moves from `start` runs into this. Grazing it or leaving it does not count.
    std::optional<Touch> CastShape(const btConvexShape& moving, const btTransform& start, Vec3 motion) const;
    /// A cheap test that only boxes ever pass.
    bool SurelyContains(Vec3 point) const;

    Collider& collider;
    btRigidBody body;
    /// 0 while off. Each switching on takes a new and higher one, so that it counts as a newcomer.
    std::uint32_t id = 0;
    Layer layer;
    LayerMask touching;
    /// Its place in the world's list of what is on.
    std::size_t place = 0;
    /// Moved by the simulation.
    bool isDynamic = false;
    /// What it overlaps has to be found again in the next step.
    bool hasChanged = false;
    /// Where it was at the last step, or when it was switched on since.
    Vec3 lastCenter;

private:
    void Rebuild();
    std::optional<Touch> CastRayAtBox(Vec3 from, Vec3 to) const;
    std::optional<Touch> CastRayAtMesh(Vec3 from, Vec3 to) const;

    ColliderShape described;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> triangleTree;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btConvexHullShape,
                 btScaledBvhTriangleMeshShape>
        shape;
};

} // namespace engine
