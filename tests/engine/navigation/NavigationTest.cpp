/*
 * Checks path finding over a baked mesh, first by direct queries and then through agents that walk
 * the paths. The base fixture loads a scene on a common floor and keeps one NavPath that each
 * query overwrites, so lengths and corners have to be read before the next query. The agent
 * fixture adds a walker, whose destination is only turned into a path by a later frame; its tests
 * therefore step or run the engine before they look at the result. Expected positions follow from
 * the collider sizes plus a margin of about half a unit that the mesh keeps from walls and edges.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterMover.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class NavigationTest : public EngineTest {
protected:
    /// A floor from -10 to 10 each way.
    void LoadOnFloor(const std::string& nodes) {
        // The floor's top lies at height 0, half its thickness above its centre. Enemy is among
        // the wall layers although the test agent is on it too, so an agent must not be shut in by
        // its own collider.
        Load(R"(
- {name: Floor, layer: Ground, position: [0, -1, 0], BoxCollider: {size: [20, 2, 20]}}
- {name: Navigation, NavMesh: {floors: Ground, walls: [Wall, Fence, Enemy]}}
)" + nodes);
    }

    // FindPath also succeeds with a path that ends short of the goal, so success alone does not
    // mean that the goal was reached.
    bool CanReach(Vec3 from, Vec3 to) { return Navigation::FindPath(from, to, path) && path.IsComplete(); }

    float PathLength() const {
        float length = 0;
        // Starting at 1 makes the length of an empty path 0.
        for (std::size_t i = 1; i < path.Corners().size(); ++i)
            length += Distance(path.Corners()[i - 1], path.Corners()[i]);
        return length;
    }

    NavPath path;
};

using Paths = NavigationTest;

class Agents : public NavigationTest {
protected:
    /// The agent starts at z = -6.
    void LoadWithAgent(const std::string& nodes) {
        LoadOnFloor("- {name: Agent, layer: Enemy, position: [0, 0, -6], CapsuleCollider: {}, NavAgent: {speed: 4}}\n" +
                    nodes);
        agent = Find<NavAgent>("Agent");
    }

    Vec3 Position() const { return agent->GetNode().Position(); }
    // Both checks are needed: a destination that was just set is pending and has yet to become a
    // path, so looking at HasPath alone could end a walk before it began.
    bool IsDone() const { return !agent->IsPathPending() && !agent->HasPath(); }

    /// Walks there, and returns how near the agent came to the origin.
    float WalkTo(Vec3 point, double seconds = 6) {
        float nearest = Length(Position());
        agent->SetDestination(point);
        // The comma operator records the distance at each check and then yields IsDone as the
        // condition. Running out of time fails the test but still returns the nearest distance so
        // far.
        EXPECT_TRUE(RunUntil([&] { return nearest = std::min(nearest, Length(Position())), IsDone(); }, seconds));
        return nearest;
    }

    Ref<NavAgent> agent;
};

TEST_F(Paths, LeadRoundWallsAndFailOffTheMesh) {
    // The inactive wall is baked in all the same. The trigger and the disabled collider are as
    // wide as the floor, so if either counted there would be no way to z = 8.
    LoadOnFloor(R"(
- {layer: Wall, active: false, position: [0, 2, 0], BoxCollider: {size: [8, 5, 4]}}
- {layer: Wall, position: [0, 1, 5], BoxCollider: {size: [20, 2, 1], isTrigger: true}}
- {layer: Wall, position: [0, 1, -5], BoxCollider: {size: [20, 2, 1], enabled: false}}
)");
    ASSERT_TRUE(CanReach({0, 0, -8}, {0, 0, 8}));
    EXPECT_THAT(path.Corners().front(), IsNear({0, 0, -8}, 0.02f));
    EXPECT_THAT(path.Corners().back(), IsNear({0, 0, 8}, 0.02f));
    // By way of (4.5, -2.5) and (4.5, 2.5).
    EXPECT_NEAR(PathLength(), 19.2, 0.5);

    // Neither inside the wall nor on top of it.
    EXPECT_THAT(Navigation::NearestPoint({0, 0, 1}, 5).value(), IsNear({0, 0, 2.6f}, 0.3f));
    // The wall ends at z = 2 and the mesh begins near 2.6, about 1.6 away, so a reach of 1 finds
    // nothing.
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, 1}, 1));
    EXPECT_FALSE(Navigation::NearestPoint({0, 4.5f, 0}, 2));

    EXPECT_FALSE(Navigation::FindPath({0, 0, -8}, {0, 0, 30}, path));
    // The path still held the first route; a failed search has to empty it.
    EXPECT_TRUE(path.Corners().empty());
    Load("[{name: Empty}]");
    EXPECT_FALSE(Navigation::FindPath({0, 0, -8}, {0, 0, 8}, path));
}

TEST_F(Paths, BakedAheadOfALoadStillLeadRoundWhatSurvivedTheOldScene) {
    Define("scenes", R"(
Yard:
  - {name: Floor, layer: Ground, position: [0, -1, 0], BoxCollider: {size: [20, 2, 20]}}
  - {name: Navigation, NavMesh: {floors: Ground, walls: Wall}}
  - {layer: Wall, position: [-6, 1, 0], BoxCollider: {size: [8, 2, 1]}})");
    // The yard's wall covers x from -10 to -2 and the kept one from -2 to 6. With both, only the
    // end at x = 6 is open, and two legs of at least sqrt(6² + 8²) = 10 come to more than 19.
    for (const bool hasSurvivor : {false, true}) {
        Load(hasSurvivor
                 ? "[{name: Kept, survives: true, layer: Wall, position: [2, 1, 0], BoxCollider: {size: [8, 2, 1]}}]"
                 : "[]");
        Start(Scene::Load("Yard"));
        ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Yard"; }, 1));
        ASSERT_TRUE(CanReach({0, 0, -8}, {0, 0, 8})) << hasSurvivor;
        // Straight through the gap in the scene's own wall, or round the end of the one that was kept.
        if (hasSurvivor) {
            EXPECT_GT(PathLength(), 19);
        } else {
            EXPECT_NEAR(PathLength(), 16, 0.1);
        }
    }
}

TEST_F(Paths, ClimbRampsAndEndAtGaps) {
    // The ramp rises 8 sin 30 = 4 over 8 cos 30 = 6.93, which brings it to the platform's top at
    // height 4 and z = 16.9. The last floor begins at x = 15, five units beyond the edge of the
    // main one.
    LoadOnFloor(R"(
- {layer: Ground, position: [0, 0, 10], rotation: [-30, 0, 0], BoxCollider: {center: [0, -0.5, 4], size: [4, 1, 8]}}
- {layer: Ground, position: [0, 3.5, 21.9], MeshCollider: {model: {box: [10, 1, 10]}}}
- {layer: Ground, position: [20, -1, 0], BoxCollider: {size: [10, 2, 10]}}
)");
    EXPECT_TRUE(CanReach({8, 0, 8}, {3, 4, 22}));
    // A slope is known to a cell's rise, 0.25 tan 30, and a cell's height.
    EXPECT_THAT(Navigation::NearestPoint({0, 3, 13.464f}, 2).value(), IsNear({0, 2, 13.464f}, 0.2f));

    ASSERT_TRUE(Navigation::FindPath({}, {20, 0, 0}, path));
    EXPECT_FALSE(path.IsComplete());
    // The partial path stops at the edge nearest the goal: x = 10 less the margin of half a unit.
    EXPECT_NEAR(path.Corners().back().x, 9.5, 0.3);
}

TEST_F(Paths, OpenWithEachOfAHundredTiles) {
    std::string level = "- {NavMesh: {floors: Ground, walls: Fence}}\n";
    for (int tile = 0; tile < 100; ++tile) {
        // Tile 23 lands at x = 18, z = 12. Each fence covers its whole tile, so a closed tile
        // offers nothing to stand on. The ground below is inactive and still has to be baked as
        // floor.
        level += fmt::format(R"(
- {{name: Tile{}, layer: Fence, position: [{}, 0, {}], BoxCollider: {{center: [0, 2, 0], size: [6, 4, 6]}}, NavObstacle: {{}},
   children: [{{layer: Ground, active: false, BoxCollider: {{center: [0, -0.5, 0], size: [6, 1, 6]}}}}]}})",
                             tile, tile % 10 * 6, tile / 10 * 6);
    }
    Load(level);
    Find<Collider>("Tile0").SetTrigger(true);
    for (int tile = 1; tile < 100; ++tile) {
        SCOPED_TRACE(tile);
        Node& node = Find(fmt::format("Tile{}", tile));
        // Tiles open in order, so the next one borders an open tile to its left or, at the start
        // of a row, in the row before. Until it opens, the path can only lead up to it.
        ASSERT_TRUE(Navigation::FindPath({}, node.Position(), path));
        ASSERT_FALSE(path.IsComplete());
        // Each of the three ways to open.
        if (tile % 3 == 0) node.RequireComponent<Collider>().SetTrigger(true);
        if (tile % 3 == 1) node.RequireComponent<NavObstacle>().SetEnabled(false);
        if (tile % 3 == 2) node.RequireComponent<Collider>().SetEnabled(false);
        ASSERT_TRUE(CanReach({}, node.Position()));
    }

    // A closed tile on the way is walked round, and a goal that leans against it can be reached.
    Find<Collider>("Tile3").SetTrigger(false);
    // Tile 3 spans x from 15 to 21. The straight way would be 12 long, and passing its corners at
    // the usual margin makes about 15.6.
    EXPECT_TRUE(CanReach({12, 0, 0}, {24, 0, 0}));
    EXPECT_GT(PathLength(), 15);
    // This goal is 0.3 from the closed tile, inside the margin, yet the path to it counts as
    // complete.
    EXPECT_TRUE(CanReach({}, {14.7f, 0, 0}));
}

TEST_F(Paths, CanBeWalkedByTheCharacter) {
    std::string clutter = "- {name: Walker, layer: Player, position: [9, 0, 9], CharacterMover: {}}\n";
    const char* const shapes[] = {"BoxCollider: {size: [3, 2, 0.2]}", "CapsuleCollider: {}",
                                  "BoxCollider: {size: 1.2}"};
    for (int i = 0; i < 30; ++i) {
        clutter += fmt::format("- {{layer: Wall, position: [{}, 0, {}], rotation: [0, {}, 0], {}}}\n", i * 7 % 15 - 7,
                               i * 0.5 - 7, i * 40, shapes[i % 3]);
    }
    LoadOnFloor(clutter);
    Node& walker = Find("Walker");
    int walks = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        // Goals that happen to lie in the clutter are skipped; the count of walks at the end keeps
        // the test from passing with hardly any.
        if (!CanReach(walker.Position(), {Random::Range(-9.0f, 9.0f), 0, Random::Range(-9.0f, 9.0f)})) continue;
        ++walks;
        for (const Vec3& corner : path.Corners()) {
            for (int frame = 0; Length(Flattened(corner - walker.Position())) > 0.2f; ++frame) {
                // 400 moves of 0.1 allow 40 units for one corner, while the floor's diagonal is
                // only about 28.
                ASSERT_LT(frame, 400) << "stuck on attempt " << attempt;
                Find<CharacterMover>("Walker").Move(Normalized(Flattened(corner - walker.Position())) * 0.1f);
            }
        }
    }
    EXPECT_GT(walks, 40);
}

TEST_F(Agents, ArePendingThenWalkRoundAWallAndArrive) {
    LoadWithAgent("- {layer: Wall, position: [0, 1, 0], BoxCollider: {size: [4, 2, 4]}}");
    agent->SetDestination({0, 0, 6});
    EXPECT_TRUE(agent->IsPathPending());
    // While the path is pending the distance reads as very large, so that a caller who waits for a
    // small one does not take the agent for arrived.
    EXPECT_GT(agent->RemainingDistance(), 100);
    Step();
    EXPECT_TRUE(agent->HasPath());
    // By way of (2.5, -2.5) and (2.5, 2.5): 4.3 + 5 + 4.3.
    EXPECT_NEAR(agent->RemainingDistance(), 13.6, 0.5);
    RunFor(0.6);
    EXPECT_NEAR(Length(agent->Velocity()), 4, 0.1);
    EXPECT_LT(Angle(agent->GetNode().Forward(), agent->Velocity()), 5);

    EXPECT_GT(WalkTo({0, 0, 6}, 4), 2.4f);
    EXPECT_THAT(Position(), IsNear({0, 0, 6}, 0.11f));
    EXPECT_EQ(agent->Velocity(), Vec3());
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(Agents, SteerRoundMovingObstaclesAndStandingAgents) {
    for (const std::string other : {"NavObstacle: {radius: 0.5}", "NavAgent: {}"}) {
        SCOPED_TRACE(other);
        LoadWithAgent("- {name: Other, position: [5, 0, 5], " + other + "}");
        // Moved into the way only after the scene was loaded, so the agent has to avoid it where
        // it is now and not where it started.
        Find("Other").SetPosition({});
        EXPECT_GT(WalkTo({0, 0, 6}), 0.9f);
        EXPECT_THAT(Position(), IsNear({0, 0, 6}, 0.11f));
        EXPECT_EQ(Find("Other").Position(), Vec3());

        Find("Other").SetActive(false);
        EXPECT_LT(WalkTo({0, 0, -6}), 0.2f);
    }
}

TEST_F(Agents, GiveUpAtADoorEvenOneThatClosesOnTheWay) {
    LoadWithAgent(
        "- {name: Door, layer: Fence, position: [0, 1, 0], BoxCollider: {size: [20, 2, 1]}, NavObstacle: {}}");
    WalkTo({0, 0, 6});
    // The door fills the floor's width and its near face is at z = -0.5, so the agent goes as far
    // as it can and ends there.
    EXPECT_NEAR(Position().z, -1.1, 0.3);

    Find("Door").SetActive(false);
    WalkTo({0, 0, 8});
    EXPECT_NEAR(Position().z, 8, 0.11);

    agent->SetDestination({0, 0, -6});
    // At speed 4 the agent covers at most 2 of the 7.5 units to the door, so it is still on the
    // far side when the door closes.
    RunFor(0.5);
    Find("Door").SetActive(true);
    EXPECT_TRUE(RunUntil([this] { return IsDone(); }));
    EXPECT_NEAR(Position().z, 1.1, 0.3);
}

TEST_F(Agents, StopShortAndStopWhenSentToWhereTheyAre) {
    LoadWithAgent("");
    agent->SetStoppingDistance(2);
    WalkTo({0, 0, 0});
    EXPECT_NEAR(Position().z, -2, 0.1);

    agent->SetDestination({0, 0, 8});
    RunFor(0.5);
    const Vec3 here = Position();
    // The agent is under way at this point, and its speed must not carry it past the spot it is
    // sent to.
    WalkTo(here, 0.05);
    EXPECT_EQ(Position(), here);
}

TEST_F(Agents, AcceptPlacementAndIgnoreDestinationsWhileDisabled) {
    LoadWithAgent("");
    agent->SetDestination({0, 0, 6});
    RunFor(0.5);
    agent->GetNode().SetPosition({8, 0, 6});
    Step();
    EXPECT_NEAR(Position().x, 8, 0.2);
    // A frame of 0.3 seconds at speed 4 covers 1.2 units, far more than the allowed error, so the
    // last step has to be cut to what is left.
    Step(12, 0.3);
    EXPECT_THAT(Position(), IsNear({0, 0, 6}, 0.11f)) << "also in long frames";

    agent->SetDestination({0, 0, -6});
    Step();
    agent->SetEnabled(false);
    agent->SetDestination({5, 0, 5});
    agent->GetNode().SetPosition({-3, 0, 0});
    agent->SetEnabled(true);
    RunFor(0.5);
    // Disabling drops the old route and the destination set meanwhile is not kept, so the agent
    // stays exactly where it was placed.
    EXPECT_EQ(Position(), Vec3(-3, 0, 0));

    WalkTo({0, 0, 99}, 0.05);
    EXPECT_EQ(Position(), Vec3(-3, 0, 0));
}

} // namespace
} // namespace engine
