/*
 * Answers ray and ball queries about colliders, and passes the physics step on to the world. A
 * query first has the world follow nodes that moved, then narrows the volumes down by bounding
 * box, and only then tests their exact shapes.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Beyond any level, and still precise enough as a fraction of the way.
constexpr float LongestRay = 2000;

} // namespace

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // The cap also makes an infinite maxDistance usable, as the end point has to be finite.
    const float length = std::min(maxDistance, LongestRay);
    const Vec3 end = origin + Normalized(direction) * length;
    // A short ray far out can vanish in rounding: at 1000000, adding 0.01 to a float changes
    // nothing.
    if (!IsFinite(end) || length <= 0 || end == origin) return {};

    PhysicsWorld& world = Global<PhysicsWorld>();
    world.FollowNodes(layers);
    std::optional<RayHit> nearest;
    for (const Volume* volume : world.Near(glm::min(origin, end), glm::max(origin, end), layers)) {
        if (!volume->IsSolid()) continue;
        const std::optional<Touch> touch = volume->CastRay(origin, end);
        // Fractions become distances here: 0.25 of a ray of 40 is 10.
        if (touch && (!nearest || touch->fraction * length < nearest->distance)) {
            nearest = RayHit{touch->point, touch->normal, touch->fraction * length, volume->collider};
        }
    }
    return nearest;
}

bool Physics::IsLineBlocked(Vec3 from, Vec3 to, LayerMask layers) {
    // CastRay normalizes the difference itself. Two equal points give length 0, which counts as
    // not blocked.
    return CastRay(from, to - from, Distance(from, to), layers).has_value();
}

int Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Ref<Collider>> buffer) {
    if (!IsFinite(center + radius) || radius < 0) return 0;
    btSphereShape shape(radius);
    btCollisionObject ball;
    ball.setCollisionShape(&shape);
    ball.setWorldTransform(ToBullet(center, {}));

    PhysicsWorld& world = Global<PhysicsWorld>();
    world.FollowNodes(layers);
    std::size_t count = 0;
    for (Volume* volume : world.Near(center - radius, center + radius, layers)) {
        // When the buffer is full the rest is dropped, so the colliders that were switched on
        // first are the ones kept.
        if (count == buffer.size()) break;
        if (world.Overlap(ball, *volume)) buffer[count++] = volume->collider;
    }
    return static_cast<int>(count);
}

void Physics::Step() {
    if (PhysicsWorld* world = FindGlobal<PhysicsWorld>()) world->Step();
}

} // namespace engine
