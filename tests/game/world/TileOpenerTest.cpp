/*
 * Tests how openers take payment and open their tiles, and what follows from an open tile: its
 * collider, its decor, the saved state, the tile the player returns to and the colour of the sky.
 * Most tests boot the same scene of three islands, move the player or open a tile directly, let
 * game time run and read the result back from the scene. Reboots in between show what the save
 * carries over. The last two tests boot small scenes of their own, for trigger zones and for a
 * show animation.
 */
#include "game/world/entities/MagicSmoke.h"
#include "game/world/locations/LocationColorChanger.h"
#include "game/world/openers/TileOpenerBehaviour.h"
#include "game/world/tiles/TilesController.h"
#include "game/world/tiles/animation/FragmentBehaviour.h"
#include "game/world/tiles/animation/TileBaseShowAnimation.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using enum GameResourceType;
using testing::IsSupersetOf;

/// North comes after the tile that opens it, and East before.
constexpr auto Islands = R"(
- {template: Navigation}
- name: East
  template: Tile
  position: [12, 0, 0]
  with: {id: 2, island: PavedIsland, fenceWest: false}
  children: [{name: EastToNorth, template: Opener, with: {id: 13, target: North, costs: [{targetCount: 4}]}}]
- name: Start
  template: Tile
  with: {id: 0, island: GardenIsland, fenceNorth: false, fenceEast: false}
  TileBehaviour: {openOnStart: true}
  children:
    - name: ToNorth
      template: Opener
      position: [0, 0, 4]
      with: {id: 11, target: North, costs: [{targetCount: 5}, {gameResourceType: Bean, targetCount: 3}]}
    - {name: ToEast, template: Opener, position: [4, 0, 0], with: {id: 12, target: East, costs: [{targetCount: 1}]}}
- name: North
  template: Tile
  position: [0, 0, 12]
  with: {id: 1, island: PavedIsland, fenceSouth: false}
  TileBehaviour: {locationData: Courtyard}
  children: [{name: Tree, template: Decor, scale: 2, with: {model: RoundTree}}]
- {name: Colors, LocationColorChanger: {_defaultLocation: Garden, _skyMaterial: DaySky}}
)";

// The helpers look their nodes up by name at every call and keep no reference, so they can be used
// again after a reboot.
class TileOpener : public PlayTest {
protected:
    TileState State(std::string_view tile) const { return Find<TileBehaviour>(tile).CurrentState(); }
    // The line follows the order of costs in the scene: 0 is the five books, as a cost that names
    // no resource takes books, and 1 is the three beans.
    int Paid(int line) const { return Find<TileOpenerBehaviour>("ToNorth").Costs()[line].CurrentCount; }
    static int Fogs() { return static_cast<int>(Scene::FindAll<MagicSmoke>().size()); }
    static int FragmentsOf(const Node& tile) {
        return static_cast<int>(tile.GetComponentsInChildren<FragmentBehaviour>().size());
    }

    // The doubled braces are fmt's way to print single ones, so 1.5 becomes
    // {TileOpenerCostMultiplier: 1.5}. ReplaceFile's result reads as true on failure, hence
    // ASSERT_FALSE. The caller reboots afterwards for the new value to count.
    void SetCostMultiplier(std::string_view value) {
        ASSERT_FALSE(ReplaceFile(dataFolder.Path() / "settings.yaml",
                                 fmt::format("remote: {{TileOpenerCostMultiplier: {}}}", value)));
    }
};

// Start opens by itself and has an opener to each of the other two. East is listed before Start
// and North after it, so both orders of target and opener are covered.
TEST_F(TileOpener, TargetsEndTheRestoreReadyWhateverTheirOrderAndBlockTheWay) {
    Boot(Islands);
    EXPECT_EQ(State("North"), TileState::ReadyToOpen);
    EXPECT_EQ(State("East"), TileState::ReadyToOpen);
    // One fog for each tile that is ready to open, North and East.
    EXPECT_EQ(Fogs(), 2);
    // EastToNorth and Tree sit on tiles that are still closed, so they must not be live yet.
    EXPECT_FALSE(Find("EastToNorth").IsLive());
    EXPECT_FALSE(Find("Tree").IsLive());
    EXPECT_THAT(FragmentsOf(Find("North")), testing::AllOf(testing::Ge(3), testing::Le(5)));

    // The player gets past the opener at z 4 but is stopped near 5.5, far short of North's centre
    // at 12.
    Do("stick -0.3 1 3");
    EXPECT_NEAR(Player().Position().z, 5.5f, 0.1f);
    EXPECT_FALSE(MakeDriver().Execute("goto North").Find("ok")->AsBool().value());
}

TEST_F(TileOpener, TakesWhatThereIsAndOpensOnlyWhenTheLastItemHasLanded) {
    Boot(Islands);
    // Two books are fewer than the five asked and ten beans more than the three, so the opener
    // takes both books and just three beans, which leaves seven.
    Give(Book, 2);
    Give(Bean, 10);
    PutPlayerAt({0, 0, 4});
    RunFor(3);
    EXPECT_EQ(Total(Book), 0);
    EXPECT_EQ(Total(Bean), 7);
    EXPECT_THAT(Texts(), IsSupersetOf({"2", "/5", "3", "/3"}));

    Give(Book, 3);
    // The count reaches the price before the tile opens. The checks that follow pin this gap:
    // still closed 0.3 s later, open within one more second.
    ASSERT_TRUE(RunUntil([&] { return Paid(0) == 5; }));
    RunFor(0.3);
    EXPECT_EQ(State("North"), TileState::ReadyToOpen);
    ASSERT_TRUE(RunUntil([&] { return State("North") == TileState::Opened; }, 1));
    EXPECT_FALSE(Find("ToNorth").IsActive());
    EXPECT_FALSE(Find<BoxCollider>("North").IsTrigger()) << "solid until it has assembled";

    RunFor(0.45);
    EXPECT_TRUE(Find<BoxCollider>("North").IsTrigger());
    EXPECT_EQ(FragmentsOf(Find("North")), 0);
    // The scene gives Tree a scale of 2, so its appearance must end at that scale and not at 1.
    EXPECT_EQ(Find("Tree").LocalScale(), Vec3(2));
}

TEST_F(TileOpener, OpensItsTileWhenItWasSavedFullyPaid) {
    Boot(Islands);
    Give(Book, 5);
    Give(Bean, 3);
    PutPlayerAt({0, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return Paid(0) == 5 && Paid(1) == 3; }));
    // The reboot has to fall between the full payment and the opening. Were North open already,
    // the test would show no more than that an open tile is restored.
    ASSERT_EQ(State("North"), TileState::ReadyToOpen);
    Reboot();
    EXPECT_EQ(State("North"), TileState::Opened);
    EXPECT_FALSE(Find("ToNorth").IsActive());
    EXPECT_EQ(Total(Book), 0);
}

TEST_F(TileOpener, AnOpenedTileStaysOpenAndItsOtherOpenersHide) {
    Boot(Islands);
    // Opened directly, with nothing paid, so both openers that target North must hide for the
    // tile's sake and not because their own price was met.
    Find<TileBehaviour>("North").Open(true);
    EXPECT_FALSE(Find("ToNorth").IsActive());
    // With East open too, EastToNorth would be in play if it did not hide.
    Find<TileBehaviour>("East").Open(true);

    // The first pass sees the tiles as just opened, the second as restored. The reboot that ends
    // the second pass adds one more start, which the counts of fog and events then cover too.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(State("North"), TileState::Opened);
        EXPECT_TRUE(Find<BoxCollider>("North").IsTrigger());
        EXPECT_FALSE(Find("EastToNorth").IsActive());
        EXPECT_FALSE(Find("ToNorth").IsActive());
        Reboot();
    }
    EXPECT_EQ(Fogs(), 0);

    // Three tiles, each reported when it was first opened and never when it was restored.
    Quit();
    const std::string events = ReadFile(dataFolder.Path() / "events.jsonl").value();
    int reports = 0;
    // Stepping one character past each match lets the search go on; without it the same match
    // would be found for ever.
    for (std::size_t at = 0; (at = events.find("Open Tile", at)) != std::string::npos; ++at) ++reports;
    EXPECT_EQ(reports, 3);
}

TEST_F(TileOpener, TheRemoteMultiplierScalesPricesUpwardUnlessItIsNonsense) {
    Boot(Islands);
    // The price is five books: 1.5 makes 7.5, which becomes 8, and 0.5 makes 2.5, which becomes 3.
    // Zero and negative multipliers leave it at 5.
    for (const auto& [multiplier, price] : {std::pair{"1.5", 8}, {"0.5", 3}, {"0", 5}, {"-2", 5}}) {
        SetCostMultiplier(multiplier);
        Reboot();
        EXPECT_EQ(Find<TileOpenerBehaviour>("ToNorth").Costs()[0].TargetCount(), price) << multiplier;
    }
}

using Tiles = TileOpener;

TEST_F(Tiles, TheTileBeforeThePresentOneIsSavedAndIsWhereThePlayerReturns) {
    Boot(Islands);
    const auto lastVisited = [] { return Get<IGameFactory>().CurrentLevelData()->LastVisitedTileId.Value(); };
    Find<TileBehaviour>("North").Open(true);
    PutPlayerAt({0, 0, 12});
    EXPECT_EQ(lastVisited(), 0);
    // Leaving North for the place of the closed East saves North's id. Going on to Start then
    // keeps it, since East never counted as the present tile.
    PutPlayerAt({12, 0, 0});
    EXPECT_EQ(lastVisited(), 1);
    PutPlayerAt({0, 0, 0});
    EXPECT_EQ(lastVisited(), 1) << "East is not open";

    Reboot();
    // The player stood on Start at the reboot, yet comes back at the centre of North, the saved
    // tile, under the sky of North's location.
    EXPECT_THAT(Player().Position(), IsNear({0, 0.2f, 12}));
    EXPECT_EQ(Asset<Material>::Load("DaySky")->GetColor("_SkyGradientBottom"),
              Asset<LocationData>::Load("Courtyard")->SkyColor());
}

TEST_F(Tiles, TheSkyBlendsToEachLocationAndBackButOnlyANewOneIsAnnounced) {
    Boot(Islands);
    Find<TileBehaviour>("North").Open(true);
    int announced = 0;
    Find<LocationColorChanger>("Colors").EnteredNewLocation.Subscribe(owner, [&] { ++announced; });
    const auto sky = [] { return Asset<Material>::Load("DaySky")->GetColor("_SkyGradientBottom"); };
    const Color garden = Asset<LocationData>::Load("Garden")->SkyColor();
    const Color courtyard = Asset<LocationData>::Load("Courtyard")->SkyColor();
    // With equal colours the checks below could not tell a blend from no change.
    ASSERT_NE(garden, courtyard);
    EXPECT_EQ(sky(), garden);

    PutPlayerAt({0, 0, 12});
    EXPECT_NE(sky(), courtyard) << "it blends";
    RunFor(1);
    EXPECT_EQ(sky(), courtyard);
    PutPlayerAt({0, 0, 0});
    RunFor(1);
    EXPECT_EQ(sky(), garden);
    // The way back to Garden, the default location, changes the sky but is not announced, so the
    // count stays at one.
    EXPECT_EQ(announced, 1);
}

TEST_F(Tiles, PreviewFragmentsFloatWhileTimeStandsAndFlyInFromWhereTheyAre) {
    Boot(Islands);
    // Gathered before the tile opens, so that the last loop can tell these preview fragments from
    // those that the opening adds.
    std::vector<Ref<FragmentBehaviour>> floating = Find("North").GetComponentsInChildren<FragmentBehaviour>();
    ASSERT_FALSE(floating.empty());
    std::vector<float> heights;
    for (const auto& fragment : floating) heights.push_back(fragment->GetNode().LocalPosition().y);

    // Fragments that followed the scaled game time would stand still here, and the height check
    // would fail.
    Time::SetScale(0);
    RunFor(0.5);
    Time::SetScale(1);
    for (std::size_t i = 0; i < floating.size(); ++i)
        EXPECT_GT(std::abs(floating[i]->GetNode().LocalPosition().y - heights[i]), 0.01f) << i;

    heights.clear();
    for (const auto& fragment : floating) heights.push_back(fragment->GetNode().LocalPosition().y);
    // No time runs between this call and the checks, so the heights can be compared exactly. The
    // fragments added by the opening start at -1.5 instead.
    Find<TileBehaviour>("North").Open(false);
    for (std::size_t i = 0; i < floating.size(); ++i)
        EXPECT_EQ(floating[i]->GetNode().LocalPosition().y, heights[i]) << "stays where it floated";
    for (const auto& fragment : Find("North").GetComponentsInChildren<FragmentBehaviour>(Search::IncludeInactive)) {
        if (std::ranges::find(floating, fragment) == floating.end())
            EXPECT_EQ(fragment->GetNode().LocalPosition().y, -1.5f);
    }
}

TEST_F(Tiles, ZonesFireOnceOrEveryTimeAsTheirKindSays) {
    Boot(R"(
- {name: Endless, template: VisibleZone, position: [9, 0, 0]}
- {name: Single, template: VisibleZone, position: [9, 0, 0], VisiblePlayerTriggerZone: {triggerType: Single}}
- {name: Invisible, layer: Zone, position: [9, 0, 0], SphereCollider: {radius: 1}, InvisiblePlayerTriggerZone: {triggerType: Endless}})");
    std::map<std::string, std::string> heard;
    for (const char* name : {"Endless", "Single", "Invisible"}) {
        Find<PlayerTriggerZone>(name).OnEnter.Subscribe(owner, [&heard, name] { heard[name] += "("; });
        Find<PlayerTriggerZone>(name).OnExit.Subscribe(owner, [&heard, name] { heard[name] += ")"; });
    }
    // All three zones share one place, so these moves are two visits to each. Invisible hears just
    // one of them although its triggerType is Endless.
    for (const float x : {9.0f, 0.0f, 9.0f, 0.0f}) PutPlayerAt({x, 0, 0});
    EXPECT_EQ(heard, (std::map<std::string, std::string>{{"Endless", "()()"}, {"Single", "()"}, {"Invisible", "()"}}));
}

TEST_F(Tiles, TheWhirlingShowBringsTheNearestObjectFirstAndEndsInPlace) {
    Boot(R"(
- name: Show
  TileTornadoShowAnimation:
    _addDelayPerItem: 1
    _multiplyerFromCenterRange: 0
    _moveObjectsState: {_animationTimeRange: 0.5, _updatePosition: true, _updateRotation: true}
    _spinState: {_transformTarget: Spin, _animationTimeRange: 1.5}
    _startRotationY: 720
  children: [{name: Spin}, {name: Far, active: false, position: [9, 0, 0]}, {name: Near, active: false, position: [2, 0, 0]}])");
    auto& show = Find<TileBaseShowAnimation>("Show");
    // Far is passed first, so an animation that kept the order given would fail.
    show.InitializeMainShowItems(std::vector<std::vector<Ref<Node>>>{{Find("Far"), Find("Near")}});
    bool hasEnded = false;
    show.StartShowAnimation([&] { hasEnded = true; }, {});
    // With one second of delay per object, Near has begun and Far has not. Far starts at 1 s and
    // moves for 0.5 s, so it has arrived by the second check at 1.7 s.
    RunFor(0.7);
    EXPECT_TRUE(Find("Near").IsActive());
    EXPECT_FALSE(Find("Far").IsActive());
    RunFor(1);
    EXPECT_TRUE(hasEnded);
    EXPECT_THAT(Find("Far").Position(), IsNear({9, 0, 0}, 0.05f));
}

} // namespace
} // namespace game
