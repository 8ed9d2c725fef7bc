/*
 * Walks through the dream level's scenes one at a time, by placing the player in a scene's zone
 * and running the clock past its steps. Most tests use the level itself; one fixture replaces it
 * with a yard that holds a single figure, and the boss tests build on the first fixture. Many
 * tests enter a zone twice, because a scene must neither start over nor run double. Control,
 * spoken lines, colliders and event callbacks show how far a scene has come.
 */
#include "engine/dialogue/DialogueRunner.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Material.h"
#include "game/player/combat/CombatTarget.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/EnemySpawner.h"
#include "game/story/boss/VovazavovBossBehaviour.h"
#include "game/story/bubbles/BubbleText.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/story/intro/DuelEventBehaviour.h"
#include "game/story/intro/VidovodDeathEventController.h"
#include "game/story/intro/WizardNpcBehaviour.h"
#include "game/story/stair/StairBehaviour.h"
#include "game/story/stair/StairFragmentBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"
#include "game/world/zones/PlayerTriggerZone.h"
#include "support/PlayTest.h"

namespace game {
namespace {

/// The dream level itself, with the character already chosen.
class Intro : public PlayTest {
protected:
    // The constructor runs before SetUp, so the save and the small station are in place when the
    // level boots. The station is where the lost boss fight leads, and one tile is enough for it.
    Intro() {
        preparedSave.PlayerData.StartSkinIsSelected.SetValue(true);
        DefineLevel(LevelType::TrainStation,
                    "[{name: Platform, template: Tile, with: {id: 0, island: PavedIsland}, "
                    "TileBehaviour: {openOnStart: true}}]");
    }

    void SetUp() override { Boot(LevelType::Intro); }

    /// Onto the floor in the middle of a story zone, whose box stands a unit high above it.
    void Enter(std::string_view zone) { PutPlayerAt(Find<Collider>(zone).WorldBounds().center - Vec3(0, 1, 0)); }
    static bool HasControl() { return Player().HasControl(); }
    // Reads the whole text of the line, so a check need not wait until it is typed.
    std::string Said(std::string_view speaker) const {
        return Find<ChatBubbleController>(speaker).ChatBubble().TextOnCharacter().GetText();
    }
    StairBehaviour& Stair() const { return Find<StairBehaviour>("Stair"); }
    BaseEnemy& Demon() const { return Find<BaseEnemy>("DemonSpawner/Enemy"); }
};

TEST_F(Intro, TheStairBreaksAfterEvenAnAbortedTalkAndMendsOnlyAfterwards) {
    // The zones are tried in the wrong order first: with the stair whole, this one must neither
    // speak nor take control.
    Enter("StairRepairZone");
    RunFor(1);
    EXPECT_TRUE(Stair().IsWalkable()) << "the repair zone waits for the break";
    EXPECT_TRUE(HasControl());

    // Leaves the zone, so that the next Enter counts as an entry.
    PutPlayerAt({0, 0, 22});
    Enter("StairTalkZone");
    EXPECT_FALSE(HasControl());
    ASSERT_TRUE(Find<DialogueRunner>("StairDialogue").IsPlaying());
    // Stopping the dialogue stands for a talk that is cut off. The break must still follow, or the
    // player would be left without control.
    Find<DialogueRunner>("StairDialogue").StopDialogue();
    ASSERT_TRUE(RunUntil([&] { return !Stair().IsWalkable(); }, 3));
    EXPECT_FALSE(HasControl());
    ASSERT_TRUE(RunUntil(HasControl, 1.3));

    // Back out and in: the scene does not start over.
    PutPlayerAt({0, 0, 20});
    Enter("StairTalkZone");
    EXPECT_TRUE(HasControl());
    EXPECT_FALSE(Find<DialogueRunner>("StairDialogue").IsPlaying());

    // The same zone that did nothing at the start now acts, because the stair is broken.
    Enter("StairRepairZone");
    RunFor(0.5);
    EXPECT_EQ(Said("Player"), "Rebuildio!");
    ASSERT_TRUE(RunUntil([&] { return Stair().IsWalkable(); }, 8));
    RunFor(6);
    EXPECT_TRUE(HasControl());
    EXPECT_FALSE(Find("StairDestroyer").IsLive()) << "he has flown off for good";
}

TEST_F(Intro, TheBlowTossesThePiecesALittleUpAndTheyFallIntoTheGap) {
    // The search includes inactive nodes, so it finds the pieces even while they are switched off
    // in the whole stair.
    const auto pieces = Find("Stair/Whole").GetComponentsInChildren<StairFragmentBehaviour>(Search::IncludeInactive);
    const auto height = [&](std::size_t i) { return pieces[i]->GetNode().Position().y; };
    std::vector<float> homes;
    for (std::size_t i = 0; i < pieces.size(); ++i) homes.push_back(height(i));
    Stair().Destruct();
    // Thrown up by 58.75 over their mass and pulled down at 2.4 times gravity, they stay in sight and soon drop.
    std::vector<float> highest = homes;
    // One second in steps of a frame. The peak is passed somewhere in between, so each piece's
    // greatest height is kept as it goes.
    for (int frame = 0; frame < 60; ++frame) {
        RunFor(1.0 / 60);
        for (std::size_t i = 0; i < pieces.size(); ++i) highest[i] = std::max(highest[i], height(i));
    }
    float sinking = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_GT(highest[i], homes[i] + 0.5f) << i;
        EXPECT_LT(highest[i], homes[i] + 2) << i;
        // One may land on another on the way down.
        sinking += homes[i] - height(i);
    }
    // The drop is averaged over all pieces, so a few caught on others do not fail the test.
    EXPECT_GT(sinking / static_cast<float>(pieces.size()), 1);
}

TEST_F(Intro, CleandroThinsTheFogAndOpensTheWay) {
    Find<TileBehaviour>("FogHall").Open(true);
    Collider& block = Find<Collider>("FogBank/Block");
    // Taken before the cast, since the values are compared after the fog's node has gone.
    Material& fog = Find<ParticleEffect>("FogBank/Fog").OwnMaterial();
    Enter("FogBank/Zone");
    EXPECT_EQ(Said("Player"), "Cleandro!");
    RunFor(0.5);
    EXPECT_TRUE(block.IsEnabled());
    // Brackets the moment the way opens: the block still stands at 0.5 s and is off by 0.65 s.
    RunFor(0.15);
    EXPECT_FALSE(block.IsEnabled());
    RunFor(3.8);
    EXPECT_TRUE(Find("FogBank/Fog").IsLive());
    // The waits add up to 4.45 s before this and 4.7 s after it, so the fog has to go out between
    // the two.
    RunFor(0.25);
    EXPECT_FALSE(Find("FogBank/Fog").IsLive());
    EXPECT_FLOAT_EQ(fog.GetFloat("_Distance"), 35);
    EXPECT_FLOAT_EQ(fog.GetFloat("_DistancePower"), 0.2f);
    EXPECT_EQ(Said("Player"), "What happened here?");
}

TEST_F(Intro, AFragmentComesBackInTimeForItsDistance) {
    const Ref<StairFragmentBehaviour> fragment =
        Find("Stair/Whole").GetComponentsInChildren<StairFragmentBehaviour>(Search::IncludeInactive)[0];
    const Vec3 home = fragment->GetNode().Position();
    // Rising takes 0.8 s and the settling shake 0.3 s; the flight home is what depends on the distance.
    for (const auto& [away, flight] : {std::pair{30.0f, 1.2f}, {5.0f, 0.6f}}) {
        fragment->GetNode().SetActive(true);
        fragment->GetNode().SetPosition(home + Vec3(away, 0, 0));
        const TaskHandle restore = Start(fragment->Restore());
        // For 30 units the whole way takes 0.8 + 1.2 + 0.3 = 2.3 s, for 5 units 0.8 + 0.6 + 0.3 =
        // 1.7 s. The task must still run 0.05 s before that and be done 0.05 s after.
        RunFor(0.8 + flight + 0.3 - 0.05);
        EXPECT_TRUE(restore.IsRunning()) << away;
        RunFor(0.1);
        EXPECT_FALSE(restore.IsRunning()) << away;
        EXPECT_THAT(fragment->GetNode().Position(), IsNear(home, 0.01f));
    }
}

TEST_F(Intro, VidovodFallsOnceAndTheDemonFightsOnlyWhenReleased) {
    EXPECT_TRUE(Demon().IsAlive()) << "his tile is open, so his spawner has brought him";
    // He is there to be seen but can neither be touched nor hit until the scene releases him.
    EXPECT_FALSE(Find<Collider>("DemonSpawner/Enemy").IsEnabled());
    EXPECT_FALSE(Demon().CombatTarget().IsEnabled());

    Enter("VidovodZone");
    EXPECT_FALSE(HasControl());
    // Out and in again while the scene runs: the second entry must not start another one beside
    // it.
    PutPlayerAt({0, 0, 30});
    Enter("VidovodZone");
    bool died = false;
    double diedAt = 0;
    Find<WizardNpcBehaviour>("Vidovod").OnDeathComplete.Subscribe(owner, [&] { died = true, diedAt = Time::Now(); });
    ASSERT_TRUE(RunUntil([&] { return died; }, 6));
    ASSERT_TRUE(RunUntil(HasControl, 2));
    // Control returns 1.5 s after the fall is reported, give or take 0.05 s.
    EXPECT_NEAR(Time::Now() - diedAt, 1.5, 0.05);
    EXPECT_EQ(Said("Player"), "Oh no! Vidovod...");
    EXPECT_TRUE(Find<Collider>("DemonSpawner/Enemy").IsEnabled());
    EXPECT_TRUE(Demon().CombatTarget().IsEnabled());

    // The scene is over for this visit: another entry changes nothing.
    died = false;
    Enter("VidovodZone");
    RunFor(4);
    EXPECT_FALSE(died);
}

TEST_F(Intro, TheDuelSweepsAtOneSpeedAndTheAllyFallsSoonAfterThePlayerComes) {
    auto& duel = Find<DuelEventBehaviour>("Duel");
    // Kept to compare with the value at the end: the time of a sweep must not change while the
    // duel goes on.
    const float sweep = duel.SweepTime();
    EXPECT_GE(sweep, 5);
    EXPECT_LE(sweep, 6.5f);
    RunFor(5.5);
    Enter("DuelZone");
    RunFor(1.9);
    EXPECT_TRUE(Find<WizardNpcBehaviour>("AllyWizard").IsAttacking());
    // Counted from the player's entry, the ally still attacks at 1.9 s and has stopped by 3.1 s.
    // The foe is attacking then and has stopped by 3.9 s.
    RunFor(1.2);
    EXPECT_FALSE(Find<WizardNpcBehaviour>("AllyWizard").IsAttacking());
    EXPECT_TRUE(Find<WizardNpcBehaviour>("FoeWizard").IsAttacking());
    RunFor(0.8);
    EXPECT_FALSE(Find<WizardNpcBehaviour>("FoeWizard").IsAttacking());
    EXPECT_EQ(duel.SweepTime(), sweep);
}

TEST_F(Intro, TheIslandAndTheBarrierRespawnThePlayerBeyondThem) {
    Enter("Lift/Zone");
    RunFor(6);
    EXPECT_NEAR(Player().Position().y, 6, 0.05f);
    auto& gate = Find<TileBehaviour>("BarrierGate");
    Player().RequireComponent<CombatTarget>().GetHit(100000, {});
    ASSERT_FALSE(Player().IsAlive());
    ASSERT_TRUE(RunUntil(HasControl, 10));
    // The player comes back at the gate's tile, which lies beyond the lift he rode.
    EXPECT_EQ(Player().CurrentTile(), &gate);

    // The barrier's wall rises from below when the player steps past it, and again every time it is told of them.
    auto& zone = Find<PlayerTriggerZone>("Barrier/Zone");
    Node& wall = Find("Barrier/Wall");
    EXPECT_FALSE(wall.IsLive());
    for (int entry = 0; entry < 3; ++entry) {
        // The first round goes through the zone itself, and Enter lets the wall move a little. The
        // later ones raise the event directly, with no time passing, so the wall must be back at
        // exactly -3.
        if (entry == 0) {
            Enter("Barrier/Zone");
            EXPECT_LT(wall.LocalPosition().y, -2.5f) << "it has only just started";
        } else {
            zone.OnEnter.Raise();
            EXPECT_NEAR(wall.LocalPosition().y, -3, 0.001f);
        }
        EXPECT_TRUE(Find("Barrier/Block").IsLive());
        // Long enough for the wall to reach 0, so each round starts with it fully up.
        RunFor(2.1);
        EXPECT_NEAR(wall.LocalPosition().y, 0, 0.001f);
    }
}

/// The headmaster's figure on its own, as a level might place him without the demon's scene.
class LoneVidovod : public PlayTest {
protected:
    LoneVidovod() {
        preparedSave.PlayerData.StartSkinIsSelected.SetValue(true);
        // Puts a level with one tile and one figure in place of the dream level. The effects are
        // children of the figure, which is what the parent checks in the test look at.
        DefineLevel(LevelType::Intro, R"(
- {name: Yard, template: Tile, with: {id: 0, island: DreamIsland}, TileBehaviour: {openOnStart: true}}
- {name: Headmaster, template: Humanoid, with: {body: VidovodBody}, position: [2, 0, 3], Animator: {controller: DreamWizard},
   IntroVidovodBehaviour: {animator: ., hitParticle: Hit, deathParticle: Fade},
   children: [{name: Hit, template: FxDreamFade}, {name: Fade, template: FxDreamFade}]}
)");
    }
};

TEST_F(LoneVidovod, FallsBackAndTellsOfItWhenHeHasLanded) {
    Boot(LevelType::Intro);
    auto& vidovod = Find<IntroVidovodBehaviour>("Headmaster");
    auto& hit = Find<ParticleEffect>("Headmaster/Hit");
    auto& fade = Find<ParticleEffect>("Headmaster/Fade");
    bool fell = false;
    vidovod.OnDeathComplete.Subscribe(owner, [&] { fell = true; });
    vidovod.Death();
    EXPECT_TRUE(hit.IsPlaying());
    EXPECT_EQ(hit.GetNode().Parent(), nullptr) << "the spark stays where he was struck";
    // He lands between 0.45 s and 0.55 s, and the event must not come before that.
    RunFor(0.45);
    EXPECT_FALSE(fell);
    RunFor(0.1);
    EXPECT_TRUE(fell);
    // From (2, 0, 3) he is thrown 3 units along x and ends 0.4 higher.
    EXPECT_THAT(vidovod.GetNode().Position(), IsNear(Vec3(-1, 0.4f, 3), 0.001f));
    EXPECT_TRUE(fade.IsPlaying());
    EXPECT_EQ(fade.GetNode().Parent(), nullptr);
}

class Boss : public Intro {
protected:
    VovazavovBossBehaviour& Behaviour() const { return Find<VovazavovBossBehaviour>("BossSpawner/Figure"); }
    BaseEnemy& Enemy() const { return Find<BaseEnemy>("BossSpawner/Enemy"); }
};

TEST_F(Boss, StartsHisAttackAtTheFirstValueAtOrBelowFourFifths) {
    HealthBarUI& bar = Enemy().HealthBarUI();
    // Just above the threshold, and then 0.85 moves away from it; neither may start the attack.
    // The step to 0.75 passes 0.8 without touching it, so a test for equality would miss it.
    bar.SetValue(0.8000001f);
    bar.SetValue(0.85f);
    EXPECT_FALSE(Behaviour().HasStartedAttack());
    bar.SetValue(0.75f);
    EXPECT_TRUE(Behaviour().HasStartedAttack()) << "a hit that skips 0.8 must still end the fight";
}

TEST_F(Boss, CannotBeKilledBeforeHisAttackAndTheLossLeadsToTheStation) {
    PutPlayerAt({0, 6, 100});
    // More damage than he can have health. It must start his attack rather than kill him, since
    // the story continues from there.
    Enemy().CombatTarget().GetHit(100000, {});
    EXPECT_TRUE(Enemy().IsAlive());
    EXPECT_TRUE(Behaviour().HasStartedAttack());
    RunFor(4);
    EXPECT_EQ(Said("BossSpawner/Speech"), "You are weak!");
    ASSERT_TRUE(
        RunUntil([] { return Get<IGameFactory>().GameController().CurrentLevel() == LevelType::TrainStation; }, 20));
    // This fixture does not set the value, so finding Test means that the loss left it alone.
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Test) << "no completion is reported";
}

} // namespace
} // namespace game
