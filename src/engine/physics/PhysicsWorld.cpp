/*
 * Keeps Bullet's world in line with the scene's nodes and runs the physics step. Each volume that
 * is on has a watch with the pose version and layer last seen, and Follow copies a change into
 * Bullet. A step follows the nodes, launches and simulates the bodies, writes the results back to
 * their nodes, follows again, and hands the changed volumes to the triggers. A volume that is
 * switched off loses its watch but stays in Bullet's world without response until it is removed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr float Friction = 0.75f;
constexpr float SpinDamping = 0.3f;

/// Bullet's default pools take megabytes, and only a few dozen bodies ever touch at once.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

struct Collector final : btBroadphaseAabbCallback {
    Collector(LayerMask layers, std::vector<Volume*>& found) : layers(layers), found(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        Volume& volume = Volume::Of(*proxy);
        // Volumes that are off are still in the broadphase, so they have to be left out here.
        if (volume.IsOn() && layers.Contains(volume.layer)) found.push_back(&volume);
        return true;
    }

    LayerMask layers;
    std::vector<Volume*>& found;
};

struct DeepestPoint final : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoint(const btCollisionObject& object) : object(object) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are merely close.
        const float depth = -point.getDistance();
        // With nothing found yet the bar is 0, so points at a distance are dropped and a bare
        // touch counts. Distances of 0.01, -0.02 and -0.05 leave a depth of 0.05.
        if (depth >= (deepest ? deepest->depth : 0)) {
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            // Bullet's normal points toward the first object of the pair, which may be either one.
            // Turned this way, it leads `object` out of the other.
            deepest = Penetration{depth, first->getCollisionObject() == &object ? normal : -normal};
        }
        return 0;
    }

    const btCollisionObject& object;
    std::optional<Penetration> deepest;
};

void UpdateResponse(Volume& volume) {
    constexpr int Ghostly = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const int others = volume.body.getCollisionFlags() & ~Ghostly;
    // Triggers and volumes that are off stay in Bullet's world, but must not push anything.
    volume.body.setCollisionFlags(volume.IsOn() && volume.IsSolid() ? others : others | Ghostly);
}

} // namespace

bool PhysicsWorld::BodyPairs::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Volume& first = Volume::Of(*a);
    const Volume& second = Volume::Of(*b);
    // A pair in which neither is simulated has nothing to push, so it gets no contacts.
    return (first.isDynamic || second.isDynamic) && first.touching.Contains(second.layer);
}

PhysicsWorld::PhysicsWorld()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    // Pairs are then sought in the step's collision pass, not at every box update between steps.
    broadphase.m_deferedcollide = true;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&bodyPairs);
    // Bullet then refreshes only the boxes of active bodies. Those of the others are kept right by
    // Follow.
    world.setForceUpdateAllAabbs(false);
    // The shape of Bullet's tree depends on addresses, and so would the order of its pairs.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

void PhysicsWorld::SwitchOn(Volume& volume) {
    // Ids rise with each switching on, which gives Near its order.
    volume.id = ++lastId;
    volume.place = watches.size();
    watches.push_back({&volume.collider.GetNode(), &volume});
    // Needs the watch and the place set above. The centre below is read afterwards, once the
    // volume has followed its node.
    Reshape(volume);
    volume.lastCenter = volume.Center();
}

void PhysicsWorld::SwitchOff(Volume& volume) {
    if (!volume.IsOn()) return;
    // The last watch fills the gap, so its volume has to learn its new place: of three watches,
    // removing place 0 moves the one at 2 there.
    watches[volume.place] = watches.back();
    watches[volume.place].volume->place = volume.place;
    watches.pop_back();
    // Cleared before UpdateResponse, which asks whether the volume is on.
    volume.id = 0;
    SetDynamic(volume, false);
    UpdateResponse(volume);
}

void PhysicsWorld::Reshape(Volume& volume) {
    Follow(watches[volume.place]);
    UpdateResponse(volume);
}

void PhysicsWorld::Remove(Volume& volume) {
    // The volume is about to be freed, so the watches, the triggers and Bullet each have to let go
    // of it.
    SwitchOff(volume);
    triggers.Forget(volume);
    world.removeRigidBody(&volume.body);
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies.emplace_back(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    // Without its body nothing launches the volume any more, so it becomes static again.
    if (body.collider && body.collider->volume) SetDynamic(*body.collider->volume, false);
}

void PhysicsWorld::FollowNodes(LayerMask layers) {
    for (Watch& watch : watches) {
        if (!layers.Contains(watch.layer)) continue;
        if (watch.node->PoseVersion() != watch.poseVersion || watch.node->GetLayer() != watch.layer) Follow(watch);
    }
}

void PhysicsWorld::Follow(Watch& watch) {
    Volume& volume = *watch.volume;
    watch.poseVersion = watch.node->PoseVersion();
    watch.layer = watch.node->GetLayer();
    volume.FollowNode();
    volume.hasChanged = true;
    // In the same layer a new box is enough. After a change of layer the body is put in anew,
    // because Bullet asks the pair filter only when a pair forms, and old pairs would stay.
    if (volume.body.getBroadphaseHandle() && volume.layer == watch.layer) return world.updateSingleAabb(&volume.body);

    volume.layer = watch.layer;
    volume.touching = LayerMask::Touching(watch.layer);
    Insert(volume);
}

void PhysicsWorld::Insert(Volume& volume) {
    if (volume.body.getBroadphaseHandle()) world.removeRigidBody(&volume.body);
    world.addRigidBody(&volume.body);
    // Simulated bodies must not fall asleep, as Launch gives them new velocities each step. The
    // others sleep, which spares Bullet their updates.
    volume.body.forceActivationState(volume.isDynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    volume.body.setFriction(Friction);
}

std::span<Volume* const> PhysicsWorld::Near(Vec3 min, Vec3 max, LayerMask layers) {
    // One buffer serves all calls, so a result holds only until the next call of Near.
    near.clear();
    Collector collector(layers, near);
    broadphase.aabbTest(ToBullet(min), ToBullet(max), collector);
    // The tree hands out volumes in an order that depends on how it was built. Sorting by id makes
    // results repeatable.
    std::ranges::sort(near, {}, &Volume::id);
    return near;
}

std::optional<Penetration> PhysicsWorld::Overlap(btCollisionObject& object, Volume& volume) {
    DeepestPoint result(object);
    world.contactPairTest(&object, &volume.body, result);
    return result.deepest;
}

void PhysicsWorld::Step() {
    FollowNodes(LayerMask::All());
    MoveBodies();
    // One small pass per step keeps the tree of moving boxes balanced without a costly rebuild.
    broadphase.m_sets[0].optimizeIncremental(1);

    // Collected after the bodies have moved, so that the triggers see both what the scene moved
    // and what the simulation did.
    changed.clear();
    for (const Watch& watch : watches) {
        if (watch.volume->hasChanged) changed.push_back(watch.volume);
    }
    triggers.Step(*this, changed);
}

void PhysicsWorld::SetDynamic(Volume& volume, bool value) {
    if (volume.isDynamic == value) return;
    volume.isDynamic = value;
    // Bullet takes a mass of 0 as static. The 1 only marks the body as dynamic until Launch sets
    // its real mass.
    volume.body.setMassProps(value ? 1 : 0, {0, 0, 0});
    volume.body.updateInertiaTensor();
    volume.body.setLinearVelocity({0, 0, 0});
    volume.body.setAngularVelocity({0, 0, 0});
    // Bullet sorts bodies into static and moving ones when they are added, so this has to follow
    // the change of mass.
    Insert(volume);
}

void PhysicsWorld::MoveBodies() {
    bool anyMoves = false;
    // Not a short-circuiting "or": Launch has to run for every body, since it also uses up the
    // acceleration.
    for (const Ref<RigidBody>& body : bodies) anyMoves |= Launch(*body);
    if (!anyMoves) return;

    // With 0 substeps Bullet takes a single step of just this length, instead of dividing it into
    // its own fixed steps.
    world.stepSimulation(Time::PhysicsStep, 0);
    for (const Ref<RigidBody>& body : bodies) {
        const Volume* volume = body->collider->volume.get();
        if (!volume || !volume->isDynamic) continue;
        body->velocity = FromBullet(volume->body.getLinearVelocity());
        body->spin = FromBullet(volume->body.getAngularVelocity());
        volume->MoveNode();
    }
    // Writing back moved nodes, and colliders on nodes below them have to come along before the
    // triggers are stepped.
    FollowNodes(LayerMask::All());
}

bool PhysicsWorld::Launch(RigidBody& body) {
    // An acceleration lasts for one step, and is used up even if the body is kinematic or its
    // collider is off.
    const Vec3 acceleration = std::exchange(body.acceleration, {}) + (body.useGravity ? Physics::Gravity : Vec3());
    Volume* volume = body.collider->volume.get();
    if (!volume) return false;
    SetDynamic(*volume, volume->IsOn() && !body.isKinematic);
    if (!volume->isDynamic) return false;

    btRigidBody& simulated = volume->body;
    btVector3 inertia;
    simulated.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
    simulated.setMassProps(body.mass, inertia);
    simulated.updateInertiaTensor();
    simulated.setDamping(0, SpinDamping);
    // Set after SetDynamic, because adding a dynamic body to Bullet's world gives it the world's
    // gravity. As gravity, the acceleration works the same for any mass.
    simulated.setGravity(ToBullet(acceleration));
    simulated.setLinearVelocity(ToBullet(body.velocity));
    simulated.setAngularVelocity(ToBullet(body.spin));

    // A body that moves by more than its thickness in a step is swept, or it could fall through a floor.
    const Vec3 extents = body.collider->Shape().extents;
    // These are half sizes: extents of 1, 0.05 and 0.5 give a threshold of 0.05 and a swept ball
    // of radius 0.025.
    const float thinnest = std::min({extents.x, extents.y, extents.z});
    simulated.setCcdMotionThreshold(thinnest);
    simulated.setCcdSweptSphereRadius(thinnest * 0.5f);
    return true;
}

} // namespace engine
