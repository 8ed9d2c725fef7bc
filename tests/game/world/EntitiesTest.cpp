/*
 * Plays through the things that stand on a tile: doors, blockers, gates, pickups, vines, level
 * exits and a pet. Most tests place them on one open tile beside two closed ones, change a tile or
 * move the player, run time on and look at what is shown. Many then reboot, because what was
 * opened, taken or burnt must be restored from the save. Position matters throughout, as a door
 * belongs to the tile it faces and the player sets things off by standing near them.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/camera/CameraController.h"
#include "game/world/entities/Door.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/resources/AbsorbingGameResource.h"
#include "game/world/resources/ResourceTornadoAbsorber.h"
#include "game/world/tiles/TileBehaviour.h"
#include "support/PlayTest.h"
#include "support/SoundRecorder.h"

namespace game {
namespace {

using enum GameResourceType;

class Entities : public PlayTest {
protected:
    /// The props stand on the open tile `Start`, between the closed tiles `North` and `East`.
    void BootWith(std::string_view props) {
        // The doubled braces come out as single ones, and the lone pair inside `children` takes
        // the props. The props are inserted unread, so their own braces stay single.
        Boot(fmt::format(R"(
- {{template: Navigation}}
- {{name: Start, template: Tile, with: {{id: 0, island: GardenIsland}}, TileBehaviour: {{openOnStart: true}}, children: [{}]}}
- {{name: North, template: Tile, position: [0, 0, 12], with: {{id: 1, island: PavedIsland}}}}
- {{name: East, template: Tile, position: [12, 0, 0], with: {{id: 2, island: PavedIsland}}}}
)",
                         props));
    }

    TileBehaviour& Tile(std::string_view name) const { return Find<TileBehaviour>(name); }
    bool IsShown(std::string_view path) const { return Find(path).IsLive(); }
    static LevelType Level() { return Get<IGameFactory>().GameController().CurrentLevel(); }
};

TEST_F(Entities, DoorGivesWayWhenItsTileIsReadyOrOpensAtOnce) {
    // Each door is turned to face away from the middle of the tile. N and E face the closed tiles,
    // while S has none in front of it.
    BootWith(R"({name: N, template: SealedDoor, position: [0, 0, 5]},
                {name: E, template: SealedDoor, position: [5, 0, 0], rotation: [0, 90, 0]},
                {name: S, template: SealedDoor, position: [0, 0, -5], rotation: [0, 180, 0]})");
    EXPECT_TRUE(IsShown("N/Door") && IsShown("E/Door"));

    // Being ready is enough for a door; the tile need not be open yet.
    Tile("North").SetReadyToOpen({0, 0, 12});
    Find<Door>("N/Door").PlaySpawnAnimation(0); // Too late to bring it back.
    RunFor(0.2);
    EXPECT_TRUE(IsShown("N/Door")) << "it shrinks first";
    RunFor(1);
    EXPECT_FALSE(IsShown("N/Door"));
    EXPECT_TRUE(IsShown("E/Door"));

    Tile("East").Open(true);
    RunFor(1);
    EXPECT_FALSE(IsShown("E/Door"));

    // Only E is checked after the restart, since East was really opened and North only made ready.
    Reboot();
    EXPECT_FALSE(IsShown("E/Door"));
    EXPECT_TRUE(IsShown("S/Door")) << "it guards no tile";
}

TEST_F(Entities, BlockerStandsFromOneTileUntilAnother) {
    // Hidden before North opens, standing from then until East opens, and gone afterwards. The two
    // later states are checked again after a reboot.
    BootWith("{template: Blocker, position: [0, 0, 3], with: {from: North, until: East}}");
    EXPECT_FALSE(IsShown("Barricade"));
    Tile("North").Open(true);
    EXPECT_TRUE(IsShown("Barricade"));
    Reboot();
    EXPECT_TRUE(IsShown("Barricade"));
    Tile("East").Open(true);
    EXPECT_FALSE(IsShown("Barricade"));
    Reboot();
    EXPECT_FALSE(IsShown("Barricade"));
}

TEST_F(Entities, GateAndMapSpriteWaitForTheTileToOpen) {
    BootWith("{template: LockedGate, position: [0, 0, 5], with: {tile: North}}");
    const auto expectOpen = [this](bool isOpen) {
        // Gives the leaves time to finish swinging before the angles are measured.
        RunFor(2);
        EXPECT_EQ(IsShown("Lock"), !isOpen);
        EXPECT_EQ(IsShown("North/MapSprite"), isOpen);
        EXPECT_NEAR(Angle(Find("LeftLeaf").Right(), axis::Right), isOpen ? 100 : 0, 0.5f);
        // The right leaf is mirrored, so its closed direction is the opposite axis.
        EXPECT_NEAR(Angle(Find("RightLeaf").Right(), -axis::Right), isOpen ? 100 : 0, 0.5f);
    };
    // Unlike a door, the gate stays locked when the tile is only ready.
    Tile("North").SetReadyToOpen({0, 0, 12});
    expectOpen(false);
    {
        // The recorder lives only in this block, so it covers the opening and is gone before the
        // reboot.
        const SoundRecorder sounds;
        Tile("North").Open(false);
        expectOpen(true);
        EXPECT_EQ(sounds.PlayCount("GateUnlock"), 1);
    }
    Reboot();
    expectOpen(true);
}

constexpr auto TwoPickups = R"({name: Key, template: KeyPickup, position: [4, 0, 4], with: {id: 7}},
                               {name: Brand, template: TorchPickup, position: [-4, 0, -4], with: {id: 8}})";

TEST_F(Entities, TakenKeyStaysGoneAfterRestart) {
    BootWith(TwoPickups);
    // One unit away from the key and far from the torch, so only the key is taken.
    PutPlayerAt({4, 0, 3});
    RunFor(3);
    EXPECT_EQ(Total(Key), 1);
    // The key is recorded by its own id, 7, so the torch with id 8 is still there after the
    // restart.
    EXPECT_TRUE(WrittenSave().LevelsData.TryGetValue(LevelType::Test)->SingleUseEntity.Contains(7));

    Reboot();
    EXPECT_FALSE(IsShown("Key/Item"));
    EXPECT_TRUE(IsShown("Brand/Item"));
    EXPECT_EQ(Total(Key), 1);
}

TEST_F(Entities, KeyStillInFlightWhenTheLevelIsLeftCountsOnce) {
    BootWith(TwoPickups);
    const Ref<AbsorbingGameResource> key = Find<AbsorbingGameResource>("Key/Item");
    PutPlayerAt({4, 0, 3});
    // The level has to be left after the key has taken off and before it arrives.
    ASSERT_TRUE(RunUntil([&] { return key->IsInFlight(); }));
    Find<ResourceTornadoAbsorber>("Player/Whirl").SetEnabled(false); // Keeps it in the air.
    EnterLevel(LevelType::Test);
    // A key in the air is neither lost nor, once the level starts again, there to be taken a
    // second time.
    EXPECT_EQ(Total(Key), 1);
    EXPECT_FALSE(IsShown("Key/Item"));
}

TEST_F(Entities, VinesBurnOnceATorchHasBeenHeldAndStayGoneAfterRestart) {
    BootWith(R"({name: A, template: Vines, position: [-4, 0, 3], with: {id: 7}},
                {name: B, template: Vines, position: [0, 0, 3], with: {id: 8}},
                {name: C, template: Vines, position: [4, 0, 3], with: {id: 9}})");
    const auto isWayOpen = [] {
        NavPath path;
        // A path can be found that stops short of its goal, so it must be complete as well to
        // count as open.
        return Navigation::FindPath({0, 0, -2}, {0, 0, 5}, path) && path.IsComplete();
    };
    PutPlayerAt({-4, 0, 1});
    // Longer than the 5 s a burning takes, so the vines are left standing for want of a torch and
    // not of time.
    RunFor(6);
    EXPECT_TRUE(IsShown("A/Stems"));
    EXPECT_FALSE(isWayOpen());

    Give(Torch, 1);
    PutPlayerAt({0, 0, 1});
    // The torch is spent and control taken away at once, before the flames begin.
    EXPECT_EQ(Total(Torch), 0);
    EXPECT_FALSE(Player().HasControl());
    RunFor(3.5); // The torch touches after 2 s, and they burn for 3.
    // After 3.5 s the fire has burnt for 1.5 of its 3 s, so the value is about 0.5.
    EXPECT_NEAR(Find<MeshRenderer>("B/Stems").OwnMaterial().GetFloat("_DissolveValue1"), 0.5f, 0.08f);
    // The neighbouring vines use the same template, and burning one must not dissolve the others.
    EXPECT_EQ(Find<MeshRenderer>("A/Stems").OwnMaterial().GetFloat("_DissolveValue1"), 0);
    RunFor(5);
    EXPECT_FALSE(IsShown("B/Creeper"));
    EXPECT_TRUE(Player().HasControl());
    EXPECT_TRUE(isWayOpen());
    EXPECT_NEAR(Get<IGameFactory>().GameController().CameraController().GetNode().Position().y, 20.5f, 0.5f);

    Reboot();
    EXPECT_FALSE(IsShown("B/Stems"));
    EXPECT_TRUE(IsShown("A/Stems"));
    EXPECT_TRUE(isWayOpen());

    // Only the fact that a torch was once held can open this one, and it has to have outlasted the
    // reboot.
    PutPlayerAt({4, 0, 1});
    RunFor(6);
    EXPECT_FALSE(IsShown("C/Stems")) << "no torch is left, but one has been held";
    EXPECT_EQ(Total(Torch), 0);
}

TEST_F(Entities, OnlyTheExitCompletesALevel) {
    DefineLevel(LevelType::Hub, "[]");
    DefineLevel(LevelType::Castle, R"(
- {template: Tile, with: {id: 0, island: GardenIsland}, TileBehaviour: {openOnStart: true},
   children: [{template: LevelExit, position: [0, 0, 4], with: {level: Hub}}]}
)");
    // Neither the level left nor the one entered, so any value written by the portal or the exit
    // would show.
    preparedSave.QuestsData.LastCompleteLevel.SetValue(LevelType::Bank);
    BootWith("{template: HubPortal, position: [0, 0, 4], with: {level: Hub}}");
    // Replaces the `Hub` from the template's settings while the level is running.
    Find<HubLevelLoader>("HubPortal").SetTargetLevel(LevelType::Castle);
    PutPlayerAt({0, 0, 4});
    ASSERT_TRUE(RunUntil([] { return Level() == LevelType::Castle; }));
    WaitUntilReady();

    PutPlayerAt({0, 0, 4});
    RunFor(1.7);
    EXPECT_FALSE(Player().HasControl());
    // Still the prepared value: the portal completed nothing, and the exit has taken control but
    // not yet recorded its level.
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Bank);
    ASSERT_TRUE(RunUntil([] { return Level() == LevelType::Hub; }));
    EXPECT_EQ(WrittenSave().QuestsData.LastCompleteLevel.Value(), LevelType::Castle);
}

TEST_F(Entities, PetFollowsOnlyWhenStarted) {
    // A small animator with two states, so the state's name tells whether the pet is walking or
    // has stopped.
    Define("animators", R"(
Pet:
  parameters: {Walk: Trigger, Idle: Trigger}
  layers:
    Base:
      states:
        Sitting: {clip: {length: 1}, next: [{to: Trotting, when: [Walk]}]}
        Trotting: {clip: {length: 1}, next: [{to: Sitting, when: [Idle]}]}
)");
    Define("templates", R"(
Pet: {NavAgent: {stoppingDistance: 1.5}, Animator: {controller: Pet}, FollowAI: {navMeshAgent: ., animator: .}}
)");
    // The two pets differ only in name, place and `_onInit`, so that flag alone decides which one
    // follows.
    BootWith(R"({name: Idler, template: Pet, position: [4, 0, 4]},
                {name: Follower, template: Pet, position: [-4, 0, 4], FollowAI: {_onInit: true}})");
    PutPlayerAt({4, 0, -4});
    RunFor(0.5);
    EXPECT_EQ(Find<Animator>("Follower").StateName(), "Trotting");
    RunFor(5);
    // The agent stops at 1.5 from its target, and 2 leaves some slack.
    EXPECT_LT(Distance(Find("Follower").Position(), Player().Position()), 2);
    EXPECT_EQ(Find<Animator>("Follower").StateName(), "Sitting");
    EXPECT_THAT(Find("Idler").Position(), IsNear({4, 0, 4}));
}

} // namespace
} // namespace game
