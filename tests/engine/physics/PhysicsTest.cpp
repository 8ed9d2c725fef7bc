/*
 * Checks ray and overlap queries against colliders and the motion of rigid bodies under gravity
 * and impulses. The queries read the scene directly after it is loaded or changed, without a frame
 * in between, so a moved or deactivated collider must count at once. The body tests need time to
 * pass: they run frames or call Physics::Step, which advances by 0.02 seconds, and compare the
 * outcome with the equations of motion.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Queries = EngineTest;
using Bodies = EngineTest;

TEST_F(Queries, RaysFindTheNearestSolidOfEveryShapeButNotFromInside) {
    for (const std::string collider :
         {"BoxCollider: {size: 2}", "SphereCollider: {radius: 1}", "CapsuleCollider: {radius: 1, height: 4}",
          "MeshCollider: {model: {box: 2}}", "MeshCollider: {model: {box: 2}, convex: true}"}) {
        SCOPED_TRACE(collider);
        // At scale 2 each shape reaches 2 units towards the ray, so the front is at z = 8 once the
        // thing stands at 10. The trigger on the way must be ignored.
        Load(R"(
- {name: Behind, position: [0, 0, 20], BoxCollider: {size: 2}}
- {name: Mist, position: [0, 0, 3], BoxCollider: {isTrigger: true}}
- {name: Thing, layer: Wall, scale: 2, )" +
             collider + "}");
        Find("Thing").SetPosition({0, 0, 10});

        // The direction is not of unit length, yet the distance comes back in world units, not in
        // multiples of it.
        const std::optional<RayHit> hit = Physics::CastRay({}, {0, 0, 5}, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->GetNode().Name(), "Thing");
        EXPECT_NEAR(hit->distance, 8, 0.03);
        EXPECT_THAT(hit->point, IsNear({0, 0, 8}, 0.03f));
        EXPECT_THAT(hit->normal, IsNear({0, 0, -1}, 0.02f));

        // The ray starts inside the thing, passes out of it unhindered and hits the front of the
        // one behind at z = 19.
        EXPECT_NEAR(Physics::CastRay({0, 0, 9}, axis::Forward, 100).value().distance, 10, 0.001);
        EXPECT_FALSE(Physics::IsLineBlocked({}, {0, 0, 7.9f}, LayerMask::All()));
        EXPECT_TRUE(Physics::IsLineBlocked({}, {0, 0, 8.1f}, LayerMask::All()));
        EXPECT_FALSE(Physics::IsLineBlocked({}, {0, 0, 30}, LayerMask::Of(Layer::Named("Ground"))));
        Find("Thing").SetActive(false);
        EXPECT_FALSE(Physics::IsLineBlocked({}, {0, 0, 15}, LayerMask::All()));
    }
}

TEST_F(Queries, OverlapsFillTheBufferAndNoMore) {
    // Solid begins at 3.4 - 0.5 = 2.9, just inside the radius. Outside is 3.68 away and begins at
    // 3.18. Unlike rays, the overlap also reports triggers.
    Load(R"(
- {name: Solid, layer: Enemy, position: [3.4, 0, 0], CapsuleCollider: {}}
- {name: Outside, layer: Enemy, position: [2.6, 0, 2.6], CapsuleCollider: {}}
- {name: OtherLayer, layer: Source, BoxCollider: {}}
- {name: Off, layer: Enemy, BoxCollider: {enabled: false}}
- {name: Trigger, layer: Enemy, BoxCollider: {isTrigger: true}}
)");
    const LayerMask enemies = LayerMask::Of(Layer::Named("Enemy"));
    std::array<Ref<Collider>, 4> found;
    ASSERT_EQ(Physics::OverlapSphere({}, 3, enemies, found), 2);
    EXPECT_EQ(found[0]->GetNode().Name(), "Solid");
    EXPECT_EQ(found[1]->GetNode().Name(), "Trigger");
    // The result is the number written, not the number of matches, so it can be used to read the
    // buffer.
    EXPECT_EQ(Physics::OverlapSphere({}, 3, enemies, std::span(found).first(1)), 1);
}

TEST_F(Queries, AnInactiveColliderKnowsItsBounds) {
    Load(
        "- {name: Box, active: false, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, BoxCollider: {center: [0, "
        "0, 1], size: [1, 2, 3]}}");
    const Bounds bounds = Find<Collider>("Box").WorldBounds();
    // The collider's centre is scaled to (0, 0, 2) and turned to (2, 0, 0) before the position is
    // added. The turn also swaps the x and z extents, from (1, 2, 3) to (3, 2, 1).
    EXPECT_THAT(bounds.center, IsNear({12, 0, 0}));
    EXPECT_THAT(bounds.extents, IsNear({3, 2, 1}));
}

TEST_F(Bodies, FallOnceFreedAndRestOnAThinFloor) {
    for (const std::string collider :
         {"BoxCollider: {size: 0.5, center: [0, 0.25, 0]}", "MeshCollider: {model: {box: 0.5, on: 0}}"}) {
        SCOPED_TRACE(collider);
        // The stone has to fall past both the trigger and the solid on the Fence layer. It lands
        // at almost 40 units a second, or 0.8 per physics step, eight times the floor's thickness,
        // so checking only where each step ends could miss the floor.
        Load(R"(
- {name: Floor, layer: Ground, position: [0, -0.05, 0], BoxCollider: {size: [40, 0.1, 40]}}
- {name: Mist, layer: Ground, position: [0, 5, 0], BoxCollider: {size: [9, 1, 9], isTrigger: true}}
- {name: Fence, layer: Fence, position: [0, 3, 0], BoxCollider: {size: [9, 1, 9]}}
- {name: Stone, layer: Debris, position: [0, 80, 0], RigidBody: {isKinematic: true}, )" +
             collider + "}");
        Node& stone = Find("Stone");
        RunFor(0.5);
        EXPECT_THAT(stone.Position(), IsNear({0, 80, 0}));

        Find<RigidBody>("Stone").SetKinematic(false);
        RunFor(10);
        const Vec3 rest = stone.Position();
        EXPECT_NEAR(Find<Collider>("Stone").WorldBounds().Min().y, 0, 0.03);
        RunFor(1);
        EXPECT_THAT(stone.Position(), IsNear(rest, 0.01f));

        // A body at rest has to notice that its support is gone and fall again, about 4.9 units in
        // the second.
        Find("Floor").SetActive(false);
        RunFor(1);
        EXPECT_LT(stone.Position().y, -4);
    }
}

TEST_F(Bodies, TakeImpulsesAndAccelerationsWhileTheirNodeIsTurned) {
    Load("- {name: Stone, layer: Debris, BoxCollider: {}, RigidBody: {mass: 10}}");
    Node& stone = Find("Stone");
    RigidBody& body = Find<RigidBody>("Stone");
    // An impulse is divided by the mass, so the stone starts at (2, 5, 0).
    body.AddImpulse({20, 50, 0});
    for (int step = 1; step <= 50; ++step) {
        // Comes on top of the body's own gravity, so the 50 steps, one second in all, take 2 *
        // 9.81 = 19.62 off the upward speed.
        body.AddAcceleration(Physics::Gravity);
        // Turning the node between steps must neither stop the body nor be undone by it.
        stone.SetRotation(Euler({0, static_cast<float>(step), 0}));
        Physics::Step();
    }
    EXPECT_THAT(body.Velocity(), IsNear({2, 5 - 19.62f, 0}, 0.01f));
    EXPECT_THAT(stone.Position(), IsNear({2, 5 - 9.81f, 0}, 0.25f));
    EXPECT_NEAR(EulerAngles(stone.Rotation()).y, 50, 0.1);

    body.SetKinematic(true);
    // Neither this impulse nor the speed from before may come back when the body is freed. Gravity
    // is switched off first so that drift of any kind would show.
    body.AddImpulse({100, 0, 0});
    stone.SetPosition({1, 2, 3});
    RunFor(0.2);
    body.SetUseGravity(false);
    body.SetKinematic(false);
    RunFor(0.2);
    EXPECT_THAT(stone.Position(), IsNear({1, 2, 3}));
}

} // namespace
} // namespace engine
