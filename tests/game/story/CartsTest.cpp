/*
 * Plays through cart rides and stone rings in whole scenes and checks when the rider is hidden,
 * held, set down and let go, and which tiles open on the way. Crossings boots the Test level from
 * a prepared save, while ReturnRide builds two stations that point at each other. Both drive the
 * player by commands or by placing him, then let game time run past each stage of the crossing.
 * Times within a test add up, so changing one wait moves the checks after it.
 */
#include "engine/render/MeshRenderer.h"
#include "game/player/combat/CombatTarget.h"
#include "game/story/StoryTest.h"
#include "game/story/carts/CartTeleporter.h"
#include "game/story/carts/PlayerTeleport.h"
#include "game/story/carts/SitOnCart.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {
namespace {

/// The Test level's crossings, from its Platform on: a cart ride that opens Depot, a ring of stones that opens Grotto
/// and leads there, and one from Grotto back to Platform.
class Crossings : public StoryTest {
protected:
    void SetUp() override {
        // Porch, Smithy and Platform are open, and the player stands on Platform.
        LevelData test;
        // The save has to be filled in before Boot, which starts the level from it.
        for (const int tile : {0, 10, 13}) test.AllOpenedTilesId.Add(tile);
        test.LastVisitedTileId.SetValue(13);
        preparedSave.LevelsData.SetValue(LevelType::Test, std::move(test));
        Boot(LevelType::Test);
        Listen();
    }

    bool IsVisible() const { return Find<MeshRenderer>("Player/Body").IsEnabled(); }
    static void Die() { Player().RequireComponent<CombatTarget>().GetHit(100000, {}); }
    TileBehaviour& Tile(std::string_view name) const { return Find<TileBehaviour>(name); }
};

TEST_F(Crossings, ACartRideHoldsTheRiderUntilLetOffAndOpensItsTile) {
    Do("goto DepartingCart/Seat");
    EXPECT_FALSE(Player().HasControl());
    EXPECT_FALSE(Tile("Depot").IsOpened());
    RunFor(2.4);
    EXPECT_TRUE(IsVisible()) << "rolling off";
    // Together with the wait above this reaches 2.7 s, so the flash, which hides the rider and
    // opens the tile, has to fall between 2.4 s and 2.7 s.
    RunFor(0.3);
    EXPECT_TRUE(Tile("Depot").IsOpened()) << "at the flash";
    EXPECT_FALSE(IsVisible());
    // Input in the middle of the ride must not cut it short: the checks below still expect the
    // rider to arrive and to be without control.
    Do("tap LookAt");
    RunFor(4);
    EXPECT_TRUE(IsVisible()) << "landed in the waiting cart";
    EXPECT_FALSE(Player().HasControl());
    EXPECT_THAT(Player().Position(), IsNear(Find("ArrivingCart/SeatPoint").Position(), 0.01f));
    RunFor(2.5);
    EXPECT_TRUE(Player().HasControl()) << "let off";
    EXPECT_EQ(Player().CurrentTile(), &Tile("Depot"));
    // A rider who stayed a child of another node would go on moving with it, so being let off
    // includes being detached.
    EXPECT_EQ(Player().GetNode().Parent(), nullptr);

    Do("stick 1 0 0.5");
    Die();
    RunFor(6);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_EQ(Player().CurrentTile(), &Tile("Depot")) << "the far side is where a death comes back";
}

TEST_F(Crossings, TeleportsGlideOnceToTheGroundBelowTheirTarget) {
    Tile("Depot").Open(true);
    RunFor(1);
    PutPlayerAt(Find("ToGrotto").Position() + Vec3(0, 0.2f, 0));
    EXPECT_FALSE(IsVisible());
    EXPECT_TRUE(Tile("Grotto").IsOpened()) << "at once";
    RunFor(5);
    EXPECT_TRUE(IsVisible());
    EXPECT_TRUE(Player().HasControl());
    EXPECT_THAT(Player().Position(), IsNear(Find("Grotto/Arrival").Position() + Vec3(0, 0.2f, 0), 0.01f));
    EXPECT_EQ(Player().CurrentTile(), &Tile("Grotto"));

    Die();
    RunFor(6);
    EXPECT_EQ(Player().CurrentTile(), &Tile("Grotto"));
    // The same spot that worked before the death now leaves him where he is, so neither dying nor
    // coming back renews the ring.
    PutPlayerAt(Find("ToGrotto").Position() + Vec3(0, 0.2f, 0));
    RunFor(5);
    EXPECT_NE(Player().CurrentTile(), &Tile("Grotto")) << "a ring works once a load";
}

TEST_F(Crossings, ATeleportOverNothingAimsAtItsTargetItself) {
    Find("Grotto/Arrival").SetPosition({24, 3, 0});
    auto& ring = Find<PlayerTeleport>("ToGrotto/Zone");
    EXPECT_THAT(ring.TargetPoint(), IsNear({24, 3, 0}));
    // Here there is ground below, so the aim drops from 3 to 0.2; at the first place there was
    // none and the height of 3 was kept.
    Find("Grotto/Arrival").SetPosition({36, 3, 12});
    EXPECT_THAT(ring.TargetPoint(), IsNear({36, 0.2f, 12})) << "the ground is within 10 below";
}

TEST_F(Crossings, ACartWithoutASeatNeverRidesByItself) {
    EXPECT_FALSE(Find<CartTeleporter>("ArrivingCart").CartTrigger());
    Tile("Depot").Open(true);
    RunFor(1);
    PutPlayerAt(Find("ArrivingCart/Cart").Position() + Vec3(0, 0.2f, 0));
    RunFor(8);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_TRUE(IsVisible());
    // The cart has not rolled: after 8 s with the player on it, it still stands at its starting
    // offset.
    EXPECT_THAT(Find("ArrivingCart/Cart").LocalPosition(), IsNear({0, 0, 1.3f}));
    EXPECT_FALSE(Tile("Grotto").IsOpened());
    EXPECT_FALSE(Find<CartTeleporter>("DepartingCart").IsTeleported());
}

/// Two stations that lead to each other across the water.
class ReturnRide : public StoryTest {
protected:
    void SetUp() override {
        // Each station names the other as its target and has no tile to open, so both tiles open
        // on start.
        BootStory(R"(
- {template: Navigation}
- {name: West, template: Tile, with: {id: 0, island: PavedIsland}, TileBehaviour: {openOnStart: true},
   children: [{name: There, template: CartStation, position: [1.2, 0, -1.2], rotation: [0, 90, 0], with: {target: Back, tile: ~}}]}
- {name: East, template: Tile, position: [24, 0, 0], with: {id: 1, island: PavedIsland}, TileBehaviour: {openOnStart: true},
   children: [{name: Back, template: CartStation, position: [-1.2, 0, 1.2], rotation: [0, -90, 0], with: {target: There, tile: ~}}]}
)");
    }

    void ExpectLetOffAt(std::string_view station) const {
        EXPECT_TRUE(Player().HasControl()) << station;
        EXPECT_EQ(Player().GetNode().Parent(), nullptr) << station;
        EXPECT_THAT(Player().Position(), IsNear(Find(station).Find("Cart/SeatPoint")->Position(), 0.01f)) << station;
    }
};

TEST_F(ReturnRide, TheFarSeatWaitsForTheRiderToStepInAgain) {
    Do("goto There/Seat");
    RunFor(10);
    ExpectLetOffAt("Back");
    // The arriving rider is set down at this seat. If that counted as sitting down, the two
    // stations would pass him back and forth without end.
    EXPECT_FALSE(Find<SitOnCart>("Back/Seat").IsTeleported()) << "carried in is not sitting down";

    // He has to leave the seat first, so that the next command is a real entry.
    Do("stick 1 0 0.6");
    Do("goto Back/Seat");
    EXPECT_FALSE(Player().HasControl());
    RunFor(10);
    ExpectLetOffAt("There");
}

} // namespace
} // namespace game
