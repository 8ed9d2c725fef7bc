#pragma once

// Only for this folder's .cpp files.

#include "engine/base/Global.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/physics/Volume.h"

namespace engine {

class RigidBody;

/// How far a shape reaches into a volume.
struct Penetration {
    float depth = 0;
    /// The shortest way out.
    Vec3 normal;
};

/// The application's colliders and bodies. A volume stays in Bullet's tree while it is off, so switching costs little.
class PhysicsWorld {
public:
    PhysicsWorld();

    void SwitchOn(Volume& volume);
    void SwitchOff(Volume& volume);
    /// Takes over whatever has changed about the collider or its node.
    void Reshape(Volume& volume);
    void Remove(Volume& volume);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Brings the volumes on these layers to where their nodes are.
    void FollowNodes(LayerMask layers);
    /// The volumes on these layers that are on and may reach into the box, by id. Valid until the next call.
    std::span<Volume* const> Near(Vec3 min, Vec3 max, LayerMask layers);
    std::optional<Penetration> Overlap(btCollisionObject& object, Volume& volume);

    void Step();
    TriggerEvents& Triggers() { return triggers; }

private:
    /// What it takes to see that a volume is as it was, kept close together.
    struct Watch {
        const Node* node;
        Volume* volume;
        std::uint32_t poseVersion;
        Layer layer;
    };

    /// Bullet pairs only what it has to simulate.
    struct BodyPairs final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void Follow(Watch& watch);
    /// Puts a volume into Bullet's world afresh, which is how that learns of a new layer or of a body set free.
    void Insert(Volume& volume);
    void SetDynamic(Volume& volume, bool value);
    void MoveBodies();
    /// Hands a body's motion to Bullet; false when it is not to move.
    bool Launch(RigidBody& body);

    BodyPairs bodyPairs;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    std::vector<Watch> watches;
    std::vector<Ref<RigidBody>> bodies;
    std::vector<Volume*> near;
    std::vector<Volume*> changed;
    std::uint32_t lastId = 0;
    TriggerEvents triggers;
};

} // namespace engine
