/*
 * Checks the trail of arrows that leads from the player to a target for as long as a tile is
 * closed. BootWith builds the tiles, the target and the hint, and the tests then move the player
 * or the target and read the arrows back in order from the target's end. Arrows stay as children
 * of the hint when they are hidden, so what is shown has to be told from what merely exists.
 */
#include "game/world/hints/HubPathHint.h"
#include "game/world/hints/TileHintBehaviour.h"
#include "support/PlayTest.h"

namespace game {
namespace {

/// Ends in the very moment in which the level is built, ahead of every other listener.
class InstantCinematic final : public Cinematic {
public:
    void Construct(IGameFactory& gameFactory) {
        gameFactory.OnInitialize.Subscribe(*this, [this] { OnComplete.Raise(); });
    }
};
// Makes the type known by its name, so that the scene text of the last test can use it.
REGISTER_COMPONENT(InstantCinematic);

class PathHint : public PlayTest {
protected:
    /// The target is 9.5 north of the player.
    void BootWith(std::string_view more = "") {
        Boot(R"(
- {template: Navigation}
- {name: Start, template: Tile, with: {id: 0, island: GardenIsland, fenceNorth: false}, TileBehaviour: {openOnStart: true},
   overrides: {Respawn: {position: [0, 2, -5]}}}
- {name: North, template: Tile, position: [0, 0, 12], with: {id: 1, island: PavedIsland, fenceSouth: false}}
- {name: Target, position: [0, 0, 4.5]}
- name: Hint
  PathHintBehaviour: {arrowTemplate: TrailArrow}
  TileHintBehaviour: {pathHintBehaviour: ., targetTile: North, target: Target}
)" + std::string(more));
    }

    void TryShow() { Find<TileHintBehaviour>("Hint").TryShow(); }

    /// From the target's end.
    std::vector<Node*> Arrows() const {
        std::vector<Node*> shown;
        for (Node* arrow : Find("Hint").Children()) {
            // Hidden arrows are kept for the next trail and must not be counted.
            if (arrow->RequireComponent<PointingArrow>().IsActive()) shown.push_back(arrow);
        }
        return shown;
    }

    void ExpectStraightTrail(std::size_t count, float targetZ = 4.5f) const {
        ASSERT_EQ(Arrows().size(), count);
        for (const Node* arrow : Arrows()) {
            // The copy of targetZ goes down by one before each comparison: for a target at 4.5 the
            // first arrow is due at 3.5, the next at 2.5.
            EXPECT_THAT(Flattened(arrow->Position()), IsNear({0, 0, --targetZ}, 0.05f));
            EXPECT_THAT(arrow->Forward(), IsNear(axis::Forward, 0.05f));
        }
    }
};

TEST_F(PathHint, FollowsThePlayerUntilTheTileOpens) {
    BootWith();
    TryShow();
    // Arrows stand from 3.5 down to -3.5. One more at -4.5 would be only half a unit from the
    // player at -5, so the trail stops short of it.
    ExpectStraightTrail(8);
    PutPlayerAt({0, 0, 0});
    ExpectStraightTrail(3);
    PutPlayerAt({0, 0, 3});
    ExpectStraightTrail(0);
    PutPlayerAt({0, 0, -5});
    EXPECT_EQ(Arrows().size(), 8);
    EXPECT_EQ(Find("Hint").Children().size(), 8) << "arrows are reused";

    Find<TileBehaviour>("North").Open(true);
    RunFor(0.15);
    EXPECT_THAT(Arrows().size(), testing::AllOf(testing::Gt(3), testing::Lt(8))) << "they go one by one";
    RunFor(1);
    // The tile is open now, so asking again must bring nothing back.
    TryShow();
    ExpectStraightTrail(0);
}

TEST_F(PathHint, LeadsRoundAWall) {
    BootWith("- {layer: Wall, name: Wall, position: [-2, 1, 0], BoxCollider: {size: [8, 2, 1]}}");
    TryShow();
    const std::vector<Node*> arrows = Arrows();
    ASSERT_GE(arrows.size(), 9);
    // The wall covers x from -6 to 2 and z from -0.5 to 0.5, right across the straight line, so
    // the way leads round its end at x = 2. No arrow may stand inside it, and each must point
    // roughly at the one before it, which is nearer to the target.
    for (std::size_t i = 1; i < arrows.size(); ++i) {
        const Vec3 place = arrows[i]->Position();
        EXPECT_TRUE(place.x > 2 || std::abs(place.z) > 0.5f) << i;
        EXPECT_LT(Angle(arrows[i]->Forward(), arrows[i - 1]->Position() - place), 50) << i;
    }
}

TEST_F(PathHint, PointsStraightAtWhatCannotBeReached) {
    BootWith();
    // North is still closed, so no way leads there. The arrows run from 9.5 down to -3.5, which
    // makes 14.
    Find("Target").SetPosition({0, 0, 10.5f});
    TryShow();
    ExpectStraightTrail(14, 10.5f);
}

TEST_F(PathHint, ShownAgainWhileHidingItIsWholeAndInPlace) {
    BootWith();
    TryShow();
    Find<PathHintBehaviour>("Hint").HidePath();
    RunFor(0.15);
    TryShow();
    // Long enough for the interrupted hiding to have finished, had it not been stopped, and to
    // have taken arrows away.
    RunFor(1);
    ExpectStraightTrail(8);
    for (const Node* arrow : Arrows()) EXPECT_TRUE(arrow->IsLive() && arrow->LocalScale().x > 0.99f);
}

TEST_F(PathHint, ShowsWhenAskedForAsTheLevelIsBuilt) {
    // The test never calls TryShow: the end of the cinematic alone has to bring up the trail,
    // though it comes while the level is still being built.
    BootWith(
        "- {name: Story, InstantCinematic: {}, "
        "HubPathHint: {pathHintBehaviour: Hint, target: Target, cinematicController: .}}");
    EXPECT_EQ(Arrows().size(), 8);
}

} // namespace
} // namespace game
