/*
 * Checks the wizard in a booted game: walking, healing, death, who holds control, skins, the
 * choice and strength of spells, and the camera. Wizard adds a plain target template and a tally
 * of damage by target name, which BootWithTargets fills through hit events once the level exists.
 * Perks are written into the save, before the boot or during play, and the expected numbers follow
 * from them and from a starting health of 1000.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/camera/CameraController.h"
#include "game/player/movement/PlayerMovement.h"
#include "game/player/presentation/Health.h"
#include "game/player/skins/PlayerSkinBehaviour.h"
#include "game/player/spells/SpellsController.h"
#include "game/ui/panels/PopUpUI.h"
#include "game/world/tiles/TileBehaviour.h"
#include "support/PlayTest.h"
#include "support/SoundRecorder.h"

namespace game {
namespace {

class Wizard : public PlayTest {
protected:
    Wizard() {
        // A target that does nothing but take hits. A test that gives no parameters gets priority
        // 0 and the Fire spell.
        Define("templates", R"(
Dummy:
  params: {priority: 0, spell: Fire}
  layer: Enemy
  CapsuleCollider: {center: [0, 1, 0]}
  CombatTarget: {_priority: $priority, _preferableSpell: $spell, _offset: [0, 1, 0]})");
    }

    /// Boots, then counts the damage that each named target takes.
    void BootWithTargets(const std::string& nodes, std::initializer_list<const char*> names) {
        Boot(nodes);
        for (const char* name : names) {
            auto& target = Find<CombatTarget>(name);
            target.Initialize();
            // Keeps the bare pointer to the name, so the text must outlive the subscription, as
            // the string literals passed here do.
            target.OnGetHit.Subscribe(owner, [this, name](CombatTarget&, int amount, Vec3) { damage[name] += amount; });
        }
    }
    // Goes through the player's CombatTarget rather than setting the health, so that whatever
    // shields the player still applies.
    static void Hurt(int amount) { Player().RequireComponent<CombatTarget>().GetHit(amount, {}); }
    static SpellsController& Spells() { return Get<IGameFactory>().GameController().SpellsController(); }

    std::map<std::string, int> damage;
};

TEST_F(Wizard, WalksTheWayTheCameraLooksAtASpeedThatFollowsPushFacingAndPerk) {
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::MovementSpeed, 0.5f);
    Boot("[]");
    SoundRecorder recorder;
    Do("stick 0 1 1");
    const Vec3 ahead = Normalized(Flattened(Camera::Main()->GetNode().Forward()));
    EXPECT_THAT(Normalized(Player().Position()), IsNear(ahead, 0.01f));
    EXPECT_GE(recorder.PlayCount("Footstep"), 2);

    PlayerMovement& movement = Player().PlayerMovement();
    // With the perk of 0.5 a full push ahead gives 9, sideways 7.5 and backwards 6. The answer to
    // the stick is not linear: a push of 0.2 keeps 0.32 of the speed, and 0.09 counts as no push.
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, 1}, 9}, {{1, 0, 0}, 7.5f}, {{0, 0, -1}, 6}, {{0, 0, 0.2f}, 9 * 0.32f}, {{0, 0, 0.09f}, 0}};
    for (const auto& [push, speed] : cases) {
        // Speed depends on the angle between push and facing, so the turn left by the case before
        // has to be undone.
        Player().SetRotation({});
        movement.SetMoveDirection(push);
        Step();
        EXPECT_NEAR(Length(movement.MoveDelta()), speed, 0.001f);
    }
}

TEST_F(Wizard, HealsAfterFiveQuietSecondsUpToThePerksMaximum) {
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::Health, 200);
    Boot("[]");
    // The perk lifts the maximum to 1200, but the wizard starts with 1000, so this leaves 600.
    // From the fifth second about 400 come back per second: 1000 at 6 s, and the cap of 1200
    // before 7 s.
    Hurt(400);
    RunFor(4.9);
    EXPECT_EQ(Player().Health().Hp(), 600);
    RunFor(1.1);
    EXPECT_NEAR(Player().Health().Hp(), 1000, 10);
    RunFor(1);
    EXPECT_EQ(Player().Health().Hp(), 1200);
}

TEST_F(Wizard, DiesOnceAndHasControlAgainAtTheRespawnPointAfterFiveAndAHalfSeconds) {
    Boot(LevelType::Test);
    PutPlayerAt({-2, 0, -4});
    int deaths = 0;
    Player().OnDeath.Subscribe(owner, [&] { ++deaths; });
    Hurt(1000);
    Hurt(1000);
    RunFor(5.4);
    EXPECT_FALSE(Player().HasControl());
    EXPECT_FALSE(Find<MeshRenderer>("Player/Body").IsEnabled());
    RunFor(0.2);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Player().Health().Hp(), 1000);
    EXPECT_THAT(Player().Position(), IsNear({0, 0.2f, 0}));
}

TEST_F(Wizard, APopUpGivesBackOnlyWhatItTook) {
    Boot("- {name: Window, Canvas: {}, CanvasGroup: {}, PopUpUI: {group: ., isAutoInit: true}}");
    auto& window = Find<PopUpUI>("Window");
    const auto controlAfterClosing = [&](const Callback<>& meanwhile) {
        window.Show();
        EXPECT_FALSE(Player().HasControl());
        meanwhile();
        window.Hide();
        return Player().HasControl();
    };
    // A hit of 5000 would kill a wizard with 1000 health. That control comes back shows that the
    // open window shields him.
    EXPECT_TRUE(controlAfterClosing([] { Hurt(5000); }));
    // Something else takes control while the window is open, and closing it must not hand that
    // back.
    EXPECT_FALSE(controlAfterClosing([] { Player().SetIsControllEnabled(false); }));
    Player().SetIsControllEnabled(true);
    // The same hit now lands before the window opens. A dead wizard has no control for the window
    // to take, so it has none to return.
    Hurt(5000);
    EXPECT_FALSE(controlAfterClosing([] {}));
}

TEST_F(Wizard, StaysHeldUntilTheLastPopUpCloses) {
    Boot(R"(
      - {name: Window, Canvas: {}, CanvasGroup: {}, PopUpUI: {group: ., isAutoInit: true}}
      - {name: Reminder, Canvas: {}, CanvasGroup: {}, PopUpUI: {group: ., isAutoInit: true, showOverlapping: true}})");
    Find<PopUpUI>("Window").Show();
    Find<PopUpUI>("Reminder").Show();
    // Closing the upper window must not release the player while the lower one is still open.
    Find<PopUpUI>("Reminder").Hide();
    EXPECT_FALSE(Player().HasControl());
    Find<PopUpUI>("Window").Hide();
    EXPECT_TRUE(Player().HasControl());
}

TEST_F(Wizard, NeverStartsOnAClosedTile) {
    // The closed tile comes first and has the lower id, so simply taking the first tile would put
    // the player at x = 12.
    Boot(R"(
      - {template: Tile, position: [12, 0, 0], with: {id: 0, island: PavedIsland}}
      - {template: Tile, with: {id: 1, island: PavedIsland}, TileBehaviour: {openOnStart: true}})");
    EXPECT_NEAR(Player().Position().x, 0, 0.01);
}

TEST_F(Wizard, AShowHoldsAndShieldsThePlayerAndRefusesAnother) {
    Boot("[]");
    Player().PlayLevelUpAnimation(true, true, true, true);
    RunFor(3);
    // Asked for 3 s into the first show. Control returns between 5.1 and 5.3 s after the first
    // call, so the second neither restarted nor lengthened it.
    Player().PlayLevelUpAnimation(true, false, true, true);
    Hurt(100);
    RunFor(2.1);
    EXPECT_FALSE(Player().HasControl());
    EXPECT_THAT(Player().PlayerMovement().RotationMesh().Forward(), IsNear({0, 0, -1}));
    RunFor(0.2);
    EXPECT_TRUE(Player().HasControl());
    // Healing needs five quiet seconds and only 2.3 have passed since the hit, so full health
    // means that the hit was never taken.
    EXPECT_EQ(Player().Health().Hp(), 1000);

    bool isLit = false;
    Player().SetFire([&] { isLit = true; });
    // The callback comes in the middle of the show: after 1.95 s, and while the player is still
    // held.
    RunFor(1.95);
    EXPECT_FALSE(isLit);
    RunFor(1);
    EXPECT_TRUE(isLit && !Player().HasControl());
    RunFor(0.1);
    EXPECT_TRUE(Player().HasControl());
}

TEST_F(Wizard, WearsTheSavedSkinAndIgnoresOneWithoutAnEntry) {
    // An empty list leaves Viking without an entry, while Girl works without one. The reboot shows
    // which of the two choices reached the save.
    Boot("- {template: Player, PlayerSkinBehaviour: {skins: []}}");
    Player().PlayerSkinBehaviour().UnlockAndSetSkin(PlayerSkinType::Girl);
    Player().PlayerSkinBehaviour().SetSkin(PlayerSkinType::Viking);
    Reboot();
    EXPECT_EQ(Find<MeshRenderer>("Player/Hair").GetModel(), Asset<Model>::Load("WizardGirlHair"));
}

TEST_F(Wizard, WearsEachSkinOnTheRigAndStillDoesAfterARestart) {
    using enum PlayerSkinType;
    const std::pair<PlayerSkinType, const char*> cases[] = {
        {Pumpkin, "PumpkinSkin"}, {King, "KingSkin"},     {Skeleton, "SkeletonSkin"},
        {Girl, "WizardGirlBody"}, {Viking, "VikingSkin"}, {RedHat, "RedHatSkin"},
        {Quidditch, "FlyerSkin"}, {Witch, "WitchSkin"},   {Boy, "WizardBoyBody"}};
    Boot("[]");
    for (const auto& [type, model] : cases) {
        SCOPED_TRACE(model);
        Player().PlayerSkinBehaviour().SetSkin(type);
        // The first pass looks at the change itself, the second at what the save brings back. The
        // body is looked up again because the reboot builds a new scene.
        for (const bool restart : {false, true}) {
            if (restart) Reboot();
            const auto& body = Find<MeshRenderer>("Player/Body");
            EXPECT_EQ(body.GetModel(), Asset<Model>::Load(model));
            EXPECT_TRUE(body.IsSkinned());
            // Only Boy and Girl use the separate hair node; under the other skins it has to be
            // hidden.
            EXPECT_EQ(Find<MeshRenderer>("Player/Hair").GetNode().IsActive(), type == Boy || type == Girl);
        }
    }
}

TEST_F(Wizard, StrikesTheFirstEnemyInSightBeforeAnySource) {
    // Hidden has the highest priority but stands behind the wall, and Ignored has one below zero.
    // Foe is 5 away and the shelf only 3, so distance alone would pick the shelf.
    BootWithTargets(R"(
- {name: Hidden, template: Dummy, position: [25, 0, 0], with: {priority: 5}}
- {layer: Wall, position: [23, 0, 0], BoxCollider: {size: [0.5, 8, 2]}}
- {name: Ignored, template: Dummy, position: [17, 0, 0], with: {priority: -2}}
- {name: Foe, template: Dummy, position: [20, 0, 5]}
- {name: Shelf, template: Bookshelf, position: [20, 0, -3], with: {id: 1}})",
                    {"Hidden", "Ignored", "Foe", "Shelf"});
    PutPlayerAt({20, 0, 0});
    // Half a charge of 0.7 s, a whole one, and the flight.
    RunFor(1.5);
    // Two shots of 20, charged by 0.35 s and 1.05 s; the next would be ready at 1.75 s. Comparing
    // the whole map also proves that nothing else was hit.
    EXPECT_EQ(damage, (std::map<std::string, int>{{"Foe", 40}}));

    Find<CombatTarget>("Foe").SetLowestPriority();
    RunFor(1.2);
    EXPECT_EQ(damage["Shelf"], 30);
    const auto& animator = Find<Animator>("Player/Figure");
    EXPECT_GT(animator.LayerWeight(1), 0.9f);
    EXPECT_EQ(animator.GetClipSet(), Asset<ClipSet>::Load("WizardHarvesting"));
}

TEST_F(Wizard, TheDamagePerkIsRoundedAndSkipsProjectiles) {
    BootWithTargets(R"(
- {name: Beamed, template: Dummy, position: [20, 0, 3], with: {spell: ResourceTornado}}
- {name: Shot, template: Dummy, position: [40, 0, 3]})",
                    {"Beamed", "Shot"});
    const auto firstHitOn = [&](const char* name) {
        damage.clear();
        PutPlayerAt(Find(name).Position() - Vec3(0, 0, 3));
        EXPECT_TRUE(RunUntil([&] { return damage[name] > 0; }));
        return damage[name];
    };
    // One plus the sum is rounded, halves going to the even number, and then multiplies the
    // spell's 10. So 1.3 gives 1, 1.5 and 2.5 both give 2, and 3.5 gives 4.
    for (const auto& [sum, expected] : {std::pair{0.3f, 10}, {0.5f, 20}, {1.5f, 20}, {2.5f, 40}}) {
        Save().PlayerData.LevelUpData.SetValue(LevelUpPerks::Damage, sum);
        EXPECT_EQ(firstHitOn("Beamed"), expected) << sum;
    }
    // The sum is still 2.5 here, yet the Fire projectile does its plain 20.
    EXPECT_EQ(firstHitOn("Shot"), 20);
}

TEST_F(Wizard, TheAttackSpeedPerkMakesHitsComeFaster) {
    BootWithTargets("- {name: Beamed, template: Dummy, position: [0, 0, 3], with: {spell: ResourceTornado}}",
                    {"Beamed"});
    const auto damageOverTime = [&](float sum) {
        Save().PlayerData.LevelUpData.SetValue(LevelUpPerks::AttackSpeed, sum);
        // Lets a charge begun at the old speed run out before the count starts.
        RunFor(2);
        damage.clear();
        RunFor(20);
        return static_cast<float>(damage["Beamed"]);
    };
    const float usual = damageOverTime(0);
    EXPECT_NEAR(damageOverTime(1) / usual, 2, 0.2);
}

TEST_F(Wizard, ASpellHitsOnceExplodesRoundItsTargetAndOutlivesIt) {
    BootWithTargets(R"(
- {name: A, template: Dummy, position: [30, 0, 0]}
- {name: B, template: Dummy, position: [30, 0, 0]}
- {name: Far, template: Dummy, position: [30, 0, 9]})",
                    {"A", "B", "Far"});
    Spells().LaunchSpell(SpellProjectileType::IceExplosive, {25, 1, 0}, Find("A"), true, axis::Up, true);
    RunFor(1);
    // A and B stand on the same spot, so the test does not say which is struck: one takes the 35
    // of the hit, the other the 20 of the blast.
    EXPECT_EQ(damage["A"] + damage["B"], 35 + 20);
    EXPECT_EQ(damage["Far"], 0);

    Spells().LaunchSpell(SpellProjectileType::Fire, {20, 1, 9}, Find("Far"), true, axis::Up, true);
    Step(5);
    Find("Far").Destroy();
    RunFor(1);
    const auto* spell = Scene::FindFirst<ProjectileSpell>();
    ASSERT_TRUE(spell);
    // The target was destroyed in flight, and the spell still goes to its last place, raised by
    // the target's offset of 1.
    EXPECT_THAT(spell->GetNode().Position(), IsNear({30, 1, 9}));
    RunFor(2);
    EXPECT_FALSE(spell->IsAlive());
}

TEST_F(Wizard, AWandTiedToATileShowsWhenItOpensAndAtEveryLaterLoad) {
    Boot(R"(
- {name: Vault, template: Tile, position: [0, 0, 12], with: {id: 1, island: PavedIsland}}
- {template: Player, overrides: {IceWand: {MagicWand: {_openAfterTile: Vault}}}})");
    auto& vault = Find<TileBehaviour>("Vault");
    // Being ready to open is not yet being open, so the wand stays hidden.
    vault.SetReadyToOpen({});
    EXPECT_FALSE(Find("IceWand").IsActive());
    vault.Open(true);
    EXPECT_TRUE(Find("IceWand").IsActive());
    // Nobody opens the tile after this, so the wand has to show from the saved state.
    Reboot();
    EXPECT_TRUE(Find("IceWand").IsActive());
}

TEST_F(Wizard, AScrollTeachesItsSpellOnce) {
    Boot(
        "- {template: Bookshelf, position: [0, 0, 3], with: {id: 1}, children: [{template: SpellScroll, with: {spell: "
        "Lightning}}]}");
    ASSERT_TRUE(RunUntil([] { return Player().OnAnimated; }));
    EXPECT_TRUE(Save().PlayerData.SavedSpell.Contains(SpellProjectileType::Lightning));
    Reboot();
    EXPECT_FALSE(Find("Scroll").IsLive());
    EXPECT_FALSE(RunUntil([] { return Player().OnAnimated; }, 5));
}

TEST_F(Wizard, TheCameraJumpsOnlyWhenToldToAndOtherwiseGlides) {
    Define("templates", R"(
CameraController:
  Camera: {}
  CameraController:
    mainCamera: .
    cameraPoints:
      - {pointOfView: PlayerDefault, possitionOffset: [0, 10, -10], lookAt: true, moveSpeed: 6, rotationSpeed: 60}
      - {pointOfView: NoRotation, possitionOffset: [0, 10, -10], rotationOffset: [80, 0, 0], moveSpeed: 6, rotationSpeed: 60})");
    Boot("- {name: Mark, position: [20, 0, 0]}");
    CameraController& rig = Get<IGameFactory>().GameController().CameraController();
    EXPECT_THAT(EulerAngles(rig.GetNode().Rotation()), IsNear({45, 0, 0}));

    rig.SetTarget(Find("Mark"), PointOfView::NoRotation, false);
    Step();
    // One frame covers a tenth of the 20 units, which fits a moveSpeed of 6 over a sixtieth of a
    // second. At a rotationSpeed of 60 the same frame completes the turn.
    EXPECT_THAT(rig.GetNode().Position(), IsNear({2, 10, -10}));
    EXPECT_THAT(EulerAngles(rig.GetNode().Rotation()), IsNear({80, 0, 0}, 0.01f));
    // The last argument asks for a jump, so the place is right without a step. ZoomHard has no
    // entry above, and the offset stays the one that both points share.
    rig.SetTarget(Find("Mark"), PointOfView::ZoomHard, true);
    EXPECT_THAT(rig.GetNode().Position(), IsNear({20, 10, -10}));
}

} // namespace
} // namespace game
