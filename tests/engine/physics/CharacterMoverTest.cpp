/*
 * Moves a character through walls, ramps, stairs and clutter and compares where it ends with
 * positions worked out from the shapes. The fixture puts a walker on a floor at height 0; Move
 * makes one call to the mover, while Walk splits a way into many small ones, so both huge and
 * ordinary frames are covered. The walker keeps its position between calls, so each expectation
 * builds on the moves before it. Its radius of 0.5 appears in most of the expected distances.
 */
#include "engine/physics/CharacterMover.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Walking : public EngineTest {
protected:
    /// A walker at the origin, on a wide floor at height 0.
    void LoadOnFloor(const std::string& nodes) {
        Load(R"(
- {name: Floor, layer: Ground, position: [0, -1, 0], BoxCollider: {size: [100, 2, 100]}}
- {name: Walker, layer: Player, CharacterMover: {}}
)" + nodes);
        walker = Find("Walker");
    }

    /// Covers the way in frames of a tenth of a unit, and returns where the walker ends.
    Vec3 Walk(Vec3 way) {
        // A way shorter than 0.05 rounds to no frames at all and leaves the walker where it is.
        const int frames = RoundToInt(Length(way) * 10);
        for (int i = 0; i < frames; ++i) Move(way / static_cast<float>(frames));
        return walker->Position();
    }

    Vec3 Move(Vec3 way) {
        walker->RequireComponent<CharacterMover>().Move(way);
        return walker->Position();
    }

    Ref<Node> walker;
};

TEST_F(Walking, NeverTunnelsAndSlidesAlongWalls) {
    // The trigger, the solid on the Item layer and the collider scaled to nothing stand before the
    // fence and must not stop the walker. The two thin fences meet at x = 3.
    LoadOnFloor(R"(
- {layer: Fence, position: [0, 1, 5], BoxCollider: {size: [6, 2, 0.02]}}
- {layer: Fence, position: [13, 1, 5], BoxCollider: {size: [20, 2, 0.02]}}
- {layer: Fence, position: [0, 1, 2], BoxCollider: {size: [6, 2, 1], isTrigger: true}}
- {layer: Item, position: [0, 1, 3], BoxCollider: {size: [6, 2, 1]}}
- {layer: Source, position: [0, 1, 1], scale: 0, CapsuleCollider: {}}
)");
    // One move of 40 units has to stop at a fence 0.02 thick: its face at 4.99 less the radius.
    EXPECT_THAT(Move({0, 0, 40}), IsNear({0, 0, 4.49f}, 0.02f));
    // The fence takes the forward part of the way and the full 10 sideways remain, across the seam
    // between the two fences.
    EXPECT_THAT(Walk({10, 0, 10}), IsNear({10, 0, 4.49f}, 0.05f));
}

TEST_F(Walking, StandsStillInCorners) {
    for (const float angle : {20, 45, 70}) {
        SCOPED_TRACE(angle);
        LoadOnFloor(fmt::format(R"(
- {{layer: Wall, position: [0, 1, 6], rotation: [0, {0}, 0], BoxCollider: {{size: [0.2, 2, 30]}}}}
- {{layer: Wall, position: [0, 1, 6], rotation: [0, -{0}, 0], BoxCollider: {{size: [0.2, 2, 30]}}}}
)",
                                angle));
        const Vec3 corner = Walk({1, 0, 12});
        // The walker's centre stays 0.6 from the middle of both walls, its radius plus half their
        // thickness. At 20 degrees that is 0.6 / sin 20 = 1.75 before the crossing at z = 6.
        EXPECT_THAT(corner, IsNear({0, 0, 6 - 0.6f / std::sin(angle * DegreesToRadians)}, 0.06f));
        // Pushing on into the corner must not make the walker tremble or creep from frame to
        // frame.
        for (int frame = 0; frame < 200; ++frame) ASSERT_THAT(Move({0.01f, 0, 0.1f}), IsNear(corner, 0.003f));
    }
}

TEST_F(Walking, FollowsRampsUpAndDownButNotSteepOnes) {
    // The ramp's top passes through the floor at z = 2.
    const auto loadRamp = [this](int degrees, std::string_view collider) {
        LoadOnFloor(
            fmt::format("- {{layer: Ground, position: [0, 0, 2], rotation: [-{}, 0, 0], {}}}", degrees, collider));
    };
    for (const char* collider : {"BoxCollider: {center: [0, -0.5, 0], size: [4, 1, 30]}",
                                 "MeshCollider: {model: {box: [4, 1, 30], at: [0, -0.5, 0]}}"}) {
        SCOPED_TRACE(collider);
        loadRamp(40, collider);
        // 6 tan 40, and the round foot stands 0.5 (1 / cos 40 - 1) above the slope.
        EXPECT_THAT(Walk({0, 0, 8}), IsNear({0, 5.19f, 8}, 0.03f));
        // A single level move of 8 units downhill must follow the slope to the floor instead of
        // leaving the walker in the air.
        EXPECT_THAT(Move({0, 0, -8}), IsNear({0, 0, 0}, 0.02f));

        loadRamp(55, collider);
        // The steep ramp acts as a wall. The round foot touches it 0.5 tan(55 / 2) = 0.26 before
        // the ramp's base at z = 2.
        EXPECT_THAT(Walk({0, 0, 8}), IsNear({0, 0, 1.74f}, 0.05f));
    }
}

TEST_F(Walking, TakesStairsButClimbsNoBoxes) {
    std::string stairs;
    // Each box is centred at height 0, so half of it shows: step n has its top at 0.35 n and its
    // front at z = 1 + 0.5 n. The sixth is 2.1 high.
    for (int step = 1; step <= 6; ++step) {
        stairs += fmt::format("- {{layer: Ground, position: [0, 0, {}], BoxCollider: {{size: [4, {}, 10]}}}}\n",
                              6 + 0.5 * step, 0.7 * step);
    }
    LoadOnFloor(stairs + "- {position: [0, 0, -3], BoxCollider: {size: [4, 0.96, 2]}}");
    EXPECT_THAT(Walk({0, 0, 7}), IsNear({0, 2.1f, 7}, 0.02f));
    EXPECT_THAT(Walk({0, 0, -7}), IsNear({0, 0, 0}, 0.02f));
    // The box is not on the Ground layer and its top is at 0.48. It stops the walker a radius
    // before its face at z = -2.
    EXPECT_THAT(Walk({0, 0, -9}), IsNear({0, 0, -1.5f}, 0.03f));
}

TEST_F(Walking, SettlesAfterPlacementAndRidesAParent) {
    LoadOnFloor(
        "- {name: Island, layer: Ground, position: [0, 10, 0], BoxCollider: {center: [0, -0.5, 0], size: [6, 1, 6]}}");
    walker->SetPosition({0, 10.2f, 0});
    walker->SetParent(&Find("Island"));
    for (int frame = 1; frame <= 20; ++frame) {
        // The parent carries the walker one unit sideways and one up per frame, while its own
        // moves add up to 2 along z.
        Find("Island").SetPosition({frame, 10 + frame, 0});
        Move({0, 0, 0.1f});
    }
    EXPECT_THAT(walker->Position(), IsNear({20, 30, 2}, 0.02f));
    // The walk ends at z = 7, well past the island's edge at 3. Height is lost only when a move
    // points downward, as the next one does.
    EXPECT_NEAR(Walk({0, 0, 5}).y, 30, 0.5) << "its foot rolls over the edge, but nothing pulls it down";
    EXPECT_NEAR(Move({0, -50, 0}).y, 0, 0.02);
}

TEST_F(Walking, PushesOutOfSolids) {
    // A move of zero length still resolves overlaps. Two capsules of radius 0.5 end 1 apart, so
    // 0.3 becomes -0.7. The ground block reaches up to 1.3 and the walker is lifted onto it,
    // whereas fences push it out sideways.
    const std::pair<std::string, Vec3> cases[] = {
        {"- {layer: Source, position: [0.3, 1, 0], CapsuleCollider: {}}", {-0.7f, 0, 0}},
        {"- {layer: Ground, BoxCollider: {size: [12, 2.6, 12]}}", {0, 1.3f, 0}},
        // Neither down through the floor nor onto the roof.
        {"- {layer: Fence, position: [1, 2, 0], BoxCollider: {size: [12, 4, 12]}}", {-5.5f, 0, 0}},
        // Nor through the fence on the nearest side.
        {R"(
- {layer: Fence, position: [1, 2, 0.5], BoxCollider: {size: [12, 4, 12]}}
- {layer: Fence, position: [-5, 2, 0], BoxCollider: {size: [0.2, 4, 40]}})",
         {0, 0, -6}},
    };
    for (const auto& [solids, expected] : cases) {
        LoadOnFloor(solids);
        EXPECT_THAT(Move({}), IsNear(expected, 0.03f)) << solids;
    }
}

TEST_F(Walking, StaysOnTheFloorOfAClutteredYard) {
    std::string yard;
    // Five fences 6 from the centre close a pentagon. Inside it the walker's centre can get at
    // most (6 - 0.05 - 0.5) / cos 36 = 6.74 away, which is what the limit of 6.8 below rests on.
    for (int side = 0; side < 5; ++side) {
        yard += fmt::format(
            "- {{layer: Fence, rotation: [0, {}, 0], BoxCollider: {{center: [0, 0.5, 6], size: [12, 1, 0.1]}}}}\n",
            72 * side);
        yard += fmt::format("- {{layer: Source, rotation: [0, {}, 0], CapsuleCollider: {{center: [0, 0.6, {}]}}}}\n",
                            50 * side, 3 + 0.6 * side);
        yard += fmt::format(
            "- {{layer: Wall, rotation: [0, {}, 0], BoxCollider: {{center: [2, 0.3, {}], size: [1, 0.6, 2]}}}}\n",
            80 * side, 1 + side);
    }
    LoadOnFloor(yard);
    float walked = 0;
    for (int leg = 0; leg < 400; ++leg) {
        const Vec3 stride = AngleAxis(Random::Range(0.0f, 360.0f), axis::Up) * Vec3(0, 0, Random::Range(0.02f, 0.4f));
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 before = walker->Position();
            const Vec3 after = Move(stride);
            ASSERT_NEAR(after.y, 0, 0.02) << "leg " << leg;
            ASSERT_LT(Length(after), 6.8f) << "leg " << leg;
            // Being pushed out of a solid may add a little to a stride but must not throw the
            // walker across the yard.
            ASSERT_LT(Distance(before, after), Length(stride) + 0.03f) << "leg " << leg;
            walked += Distance(before, after);
        }
    }
    // Guards against passing by standing still: the 12000 strides average 0.21, about 2500 units
    // if nothing were in the way.
    EXPECT_GT(walked, 600);
}

} // namespace
} // namespace engine
