/*
 * Mirrors a collider as a Bullet body and answers ray and sweep queries against it. FollowNode
 * carries pose and size from the node to the body, and MoveNode carries the simulated pose back.
 * The Bullet shape lives inside the volume and the body merely points to it, so Rebuild must give
 * the body a new pointer whenever it replaces the shape. Queries take and return world space,
 * whatever space they compute in.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

/// Bullet divides by sizes and scales, and nodes are often tweened to nothing.
constexpr float MinSize = 0.001f;
/// Bullet rounds edges by this much.
constexpr float EdgeMargin = 0.01f;
/// A shape that closes in on a face by less than this part of its way is sliding along it.
constexpr float GrazingApproach = 0.01f;

// Keeps the sign, so a mirrored shape stays mirrored: -0.0002 becomes -0.001, and 0 becomes 0.001.
Vec3 AwayFromZero(Vec3 scale) {
    for (int i = 0; i < 3; ++i) scale[i] = std::copysign(std::max(std::abs(scale[i]), MinSize), scale[i]);
    return scale;
}

/// Keeps the first face that a moving shape runs into.
struct FirstBlow final : btCollisionWorld::ConvexResultCallback {
    explicit FirstBlow(Vec3 direction) : direction(direction) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // Despite their names, both are in world space.
        const Vec3 normal = FromBullet(result.m_hitNormalLocal);
        // With a unit direction the product is -1 for a head-on hit, 0 for sliding along the face
        // and positive for leaving it. Rejected hits do not shorten the sweep, so a later face can
        // still count.
        if (Dot(normal, direction) < -GrazingApproach) {
            m_closestHitFraction = result.m_hitFraction;
            touch = Touch{result.m_hitFraction, FromBullet(result.m_hitPointLocal), normal};
        }
        return m_closestHitFraction;
    }

    Vec3 direction;
    std::optional<Touch> touch;
};

/// Keeps the first triangle that a ray meets from the front.
struct FirstFront final : btTriangleRaycastCallback {
    // Mirroring reverses the winding of the triangles and with it their normals, which `outward`
    // undoes. The flag stops Bullet from turning normals towards the ray, which would make back
    // faces look like front ones.
    FirstFront(const btVector3& from, const btVector3& to, bool mirrored)
        : btTriangleRaycastCallback(from, to, kF_KeepUnflippedNormal), outward(mirrored ? -1 : 1) {}

    btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
        // Returning the old fraction leaves the ray at its length, so a front face beyond this
        // back face is still found.
        if (faceNormal.dot(m_to - m_from) * outward >= 0) return m_hitFraction;
        normal = faceNormal * outward;
        return fraction;
    }

    float outward;
    std::optional<btVector3> normal;
};

} // namespace

Volume::Volume(Collider& collider) : collider(collider), body(0, nullptr, nullptr), described(collider.Shape()) {
    // Of finds its way back through this pointer, so a volume has to stay at its address while
    // Bullet knows its body.
    body.setUserPointer(this);
    Rebuild();
}

Volume& Volume::Of(const btBroadphaseProxy& proxy) {
    return *static_cast<Volume*>(static_cast<btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
}

bool Volume::IsSpeck() const {
    // Measures all the extents together: a box flattened along one axis only is no speck.
    return Length(described.extents) < MinSize;
}

void Volume::FollowNode() {
    const ColliderShape now = collider.Shape();
    const Node& node = collider.GetNode();
    const Vec3 center = node.Position() + node.Rotation() * now.center;
    // A NaN or infinity in either term spreads to the sum. Leaving before anything is stored keeps
    // the last good pose and shape.
    if (!IsFinite(center + now.extents)) return;

    // A mere change of pose skips the rebuilding.
    const bool resized = now.extents != described.extents || now.scale != described.scale;
    described = now;
    if (resized) Rebuild();
    body.setCenterOfMassTransform(ToBullet(center, node.Rotation()));
}

void Volume::MoveNode() const {
    const Quat rotation = FromBullet(body.getOrientation());
    collider.GetNode().SetRotation(rotation);
    // Reverses the sum in FollowNode, using the new rotation: an unturned body at height 5 whose
    // shape is centred 1 above its node puts the node at 4.
    collider.GetNode().SetPosition(Center() - rotation * described.center);
}

void Volume::Rebuild() {
    const Vec3 extents = glm::max(described.extents, MinSize);
    const std::span<const Vec3> corners = described.corners;
    switch (described.kind) {
        case Kind::Box: {
            btBoxShape& box = shape.emplace<btBoxShape>(ToBullet(extents));
            // A margin that is already smaller is kept.
            box.setMargin(std::min(box.getMargin(), EdgeMargin));
            return body.setCollisionShape(&box);
        }
        case Kind::Sphere: return body.setCollisionShape(&shape.emplace<btSphereShape>(extents.x));
        case Kind::Capsule:
            // Bullet measures a capsule between the centres of its caps: extents of 0.5 across and
            // 1 up give 2 * (1 - 0.5) = 1, and the caps bring the whole height to 2.
            return body.setCollisionShape(&shape.emplace<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x)));
        case Kind::Hull:
            // Hulls and meshes are built from their corners just once; later calls only set the
            // scale below. The other kinds have their size in the extents, and return before that.
            if (!body.getCollisionShape()) {
                auto& hull =
                    shape.emplace<btConvexHullShape>(&corners[0].x, static_cast<int>(corners.size()), sizeof(Vec3));
                hull.setMargin(EdgeMargin);
                hull.optimizeConvexHull();
                body.setCollisionShape(&hull);
            }
            break;
        case Kind::Mesh:
            if (!body.getCollisionShape()) {
                triangles = std::make_unique<btTriangleMesh>();
                for (std::size_t i = 0; i < corners.size(); i += 3) {
                    triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
                }
                // The tree refers to the triangles instead of copying them, and the scaled shape
                // refers to the tree, so both are kept as members. Scaling in the wrapper spares
                // building the tree again.
                triangleTree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
                body.setCollisionShape(
                    &shape.emplace<btScaledBvhTriangleMeshShape>(triangleTree.get(), btVector3(1, 1, 1)));
            }
            break;
    }
    body.getCollisionShape()->setLocalScaling(ToBullet(AwayFromZero(described.scale)));
}

std::optional<Touch> Volume::CastRay(Vec3 from, Vec3 to) const {
    // Bullet's own rays give rough normals near a box's edges, and wrong ones on an unevenly scaled mesh.
    if (described.kind == Kind::Box) return CastRayAtBox(from, to);
    if (described.kind == Kind::Mesh) return CastRayAtMesh(from, to);

    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(ToBullet(from, {}), ToBullet(to, {}), const_cast<btRigidBody*>(&body),
                                    body.getCollisionShape(), body.getWorldTransform(), result);
    if (!result.hasHit()) return {};
    return Touch{result.m_closestHitFraction, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

std::optional<Touch> Volume::CastRayAtBox(Vec3 from, Vec3 to) const {
    const btTransform& pose = body.getWorldTransform();
    const Vec3 start = FromBullet(pose.invXform(ToBullet(from)));
    // A vector times the basis is multiplied by its transpose, which undoes the rotation. A
    // direction must not be shifted by the origin, so invXform would be wrong here.
    const Vec3 way = FromBullet(ToBullet(to - from) * pose.getBasis());
    // The ray is clipped against one pair of faces after another. If it starts inside or points
    // away, `enter` stays below 0, which counts as a miss; `leave` starts at 1, the end of the
    // way.
    float enter = -1;
    float leave = 1;
    Vec3 normal;
    for (int i = 0; i < 3; ++i) {
        const float extent = described.extents[i];
        // A ray parallel to these faces is either outside them for good or not limited by them;
        // dividing would fail.
        if (way[i] == 0) {
            if (std::abs(start[i]) > extent) return {};
            continue;
        }
        // The side that faces the ray. With an extent of 1, a start at -3 and a way of 4, it
        // enters at (-1 + 3) / 4 = 0.5 and leaves at (1 + 3) / 4 = 1.
        const float front = way[i] > 0 ? -1 : 1;
        leave = std::min(leave, (-front * extent - start[i]) / way[i]);
        if (const float near = (front * extent - start[i]) / way[i]; near > enter) {
            enter = near;
            normal = FromBullet(pose.getBasis().getColumn(i)) * front;
        }
    }
    // Having entered one pair of faces after leaving another means passing by the box.
    if (enter < 0 || enter > leave) return {};
    return Touch{enter, Lerp(from, to, enter), normal};
}

std::optional<Touch> Volume::CastRayAtMesh(Vec3 from, Vec3 to) const {
    const btTransform& pose = body.getWorldTransform();
    const Vec3 scale = described.scale;
    // The ray is taken into the body's space but not unscaled, since the shape scales its own
    // triangles. An odd number of negative scales mirrors the mesh.
    FirstFront ray(pose.invXform(ToBullet(from)), pose.invXform(ToBullet(to)), scale.x * scale.y * scale.z < 0);
    btVector3 min = ray.m_from;
    btVector3 max = ray.m_from;
    min.setMin(ray.m_to);
    max.setMax(ray.m_to);
    // The box has to span the whole ray, as triangles outside it may be skipped.
    std::get<btScaledBvhTriangleMeshShape>(shape).processAllTriangles(&ray, min, max);
    if (!ray.normal) return {};
    return Touch{ray.m_hitFraction, Lerp(from, to, ray.m_hitFraction), FromBullet(pose.getBasis() * *ray.normal)};
}

std::optional<Touch> Volume::CastShape(const btConvexShape& moving, const btTransform& start, Vec3 motion) const {
    // The same basis at both ends means that the shape slides without turning.
    const btTransform end(start.getBasis(), start.getOrigin() + ToBullet(motion));
    FirstBlow blow(Normalized(motion));
    btCollisionWorld::objectQuerySingle(&moving, start, end, const_cast<btRigidBody*>(&body), body.getCollisionShape(),
                                        body.getWorldTransform(), blow, 0);
    return blow.touch;
}

// False only means unsure, and TriggerEvents then asks for the exact overlap.
bool Volume::SurelyContains(Vec3 point) const {
    return described.kind == Kind::Box &&
           Bounds{{}, described.extents}.Contains(FromBullet(body.getWorldTransform().invXform(ToBullet(point))));
}

} // namespace engine
