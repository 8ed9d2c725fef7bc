/*
 * Plays fights between the wizard and enemies in a small booted level and reads the outcome from
 * the live scene. EnemyTest defines cheap enemies as content templates, puts a spawner on the
 * first tile and looks the enemy and the player up afresh at each call, so its helpers still work
 * after a reboot or a level change. A typical test boots, waits until a swing is nearly due,
 * changes one thing and then watches the player's health.
 */
#include "engine/render/effects/SpriteRenderer.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/combat/PlayerCombat.h"
#include "game/player/enemies/Fighter.h"
#include "game/player/presentation/Health.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/tiles/TileBehaviour.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// An open tile whose middle is the player's start, and a closed one to its east. The wand is off until a test arms it.
class EnemyTest : public GameTest {
protected:
    void BootWith(const std::string& nodes) {
        // The figures carry only the animator parameters and named children, no models. The attack
        // parameter is a Trigger for the melee figure and a Bool for the two that aim. Brawler,
        // Shooter and Thrower share 30 health and a drop of 3 bones, and the numbers in the tests
        // rest on these.
        Define("templates", R"(
            Dummy:
              params: {attack: Trigger}
              Animator:
                controller: {parameters: {IsMoving: Bool, Idle: Trigger, Death: Trigger, Attack: $attack}, layers: {Base: {states: {Idle: {}}}}}
              children: [{name: Head}, {name: ShootPoint, position: [0, 1, 1]},
                         {name: IdleSound, SoundEmitter: &tick {sound: TypingTick}}, {name: MoveSound, SoundEmitter: *tick},
                         {name: AttackSound, SoundEmitter: *tick}, {name: HitSound, SoundEmitter: *tick},
                         {name: DieSound, SoundEmitter: *tick}, {name: SpawnSound, SoundEmitter: *tick}]
            AimingDummy: {template: Dummy, with: {attack: Bool}}
            Brawler: {template: MeleeEnemy, with: {figure: Dummy, type: Skeleton, health: 30, damage: 60, angle: 60, pause: 1,
                                                   notice: 7, drop: {gameResourceType: Bone, dropCount: 3}}}
            Shooter: {template: RangeEnemy, with: {figure: AimingDummy, type: DarkWizard, health: 30, range: 2, pause: 1, notice: 7,
                                                   spell: DarkWizardProjectile, flash: DarkWizardSpell, drop: {gameResourceType: Bone, dropCount: 3}}}
            Thrower: {template: ThrowEnemy, with: {figure: AimingDummy, type: Rat, health: 30, range: 2, pause: 1, notice: 7,
                                                   spell: RatProjectile, flash: RatSpell, drop: {gameResourceType: Bone, dropCount: 3}}}
        )");
        // Doubled braces come out of the format as single YAML braces. The lone pair in Near's
        // children takes `nodes`, so whatever a test adds hangs below the tile that is open from
        // the start.
        Boot(fmt::format(R"(
            - {{template: Navigation}}
            - {{template: Player, PlayerCombat: {{enabled: false}}}}
            - {{name: Near, template: Tile, with: {{id: 0, island: GardenIsland}}, TileBehaviour: {{openOnStart: true}}, children: [{}]}}
            - {{name: Far, template: Tile, position: [12, 0, 0], with: {{id: 1, island: GardenIsland}}}}
        )",
                         nodes));
    }
    /// The enemy comes with the second tile, so that it has not stirred while the level loaded.
    void BootWithEnemy(std::string_view enemy, std::string_view more = "") {
        // The result goes into BootWith as an argument, not as a format, so its braces need no
        // second doubling. Without `more` the list ends in a comma, which a YAML flow sequence
        // allows.
        BootWith(
            fmt::format("{{template: EnemySpawner, position: [0, 0, 4.5], with: {{id: 300, enemy: {}}}, "
                        "EnemySpawner: {{parentTile: Far}}}}, {}",
                        enemy, more));
        Find<TileBehaviour>("Far").Open(true);
    }

    static PlayerBehaviour& Player() { return Get<IGameFactory>().GameController().PlayerBehaviour(); }
    static void Arm() { Player().PlayerCombat().SetEnabled(true); }
    static bool IsUnhurt() { return Player().Health().HpNomralized() == 1; }
    static void PutPlayer(Vec3 position) { Player().GetNode().SetPosition(position); }
    Fighter& Enemy() const { return Find<Fighter>("Enemy"); }
    Vec3 EnemyPosition() const { return Flattened(Enemy().GetNode().Position()); }
    bool IsTelegraphing() const { return Enemy().AttackRegion().GetNode().IsLive(); }
    // Stops shortly before the blow, with the warning more than 0.8 full, so that a test can still
    // move the player or raise a wall before it lands.
    bool RunUntilSwing() {
        return RunUntil([this] { return IsTelegraphing() && Enemy().AttackRegion().FillAmount() > 0.8f; });
    }
    void Hit(int damage) const { Enemy().CombatTarget().GetHit(damage, {}); }
    float Bones() const { return Find<PlayerResourcesHolder>("LevelCore").Total(GameResourceType::Bone); }

    // Home repeats the spawner's position in BootWithEnemy, so change both together. FarCorner
    // lies about 10.7 from it (5 across, 9.5 along), beyond the `notice` of 7, which leaves the
    // enemy at rest.
    static constexpr Vec3 Home{0, 0, 4.5f};
    static constexpr Vec3 FarCorner{-5, 0, -5};
};

// The parameter is a template name from BootWith, put into the spawner's `enemy` field.
class EachFighter : public EnemyTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Enemy, EachFighter, testing::Values("Brawler", "Shooter", "Thrower"));

TEST_P(EachFighter, ChasesRoundAnObstacleWarnsHitsAndGoesHome) {
    BootWithEnemy(GetParam(), "{name: Hedge, position: [0, 0, 2.8], BoxCollider: {size: [3, 3, 0.5]}}");
    PutPlayer(FarCorner);
    RunFor(4);
    EXPECT_THAT(EnemyPosition(), IsNear(Home, 0.3f));

    PutPlayer({0, 0, -1});
    float widest = 0;
    ASSERT_TRUE(RunUntil([&] {
        widest = std::max(widest, std::abs(EnemyPosition().x));
        return IsTelegraphing();
    }));
    // The hedge reaches 1.5 to either side of the straight line between the two. Only a way round
    // it takes the enemy past 1.7.
    EXPECT_GT(widest, 1.7f);
    ASSERT_TRUE(RunUntilSwing());
    EXPECT_TRUE(IsUnhurt());
    ASSERT_TRUE(RunUntil([] { return !IsUnhurt(); }, 1));
    EXPECT_EQ(Enemy().CurrentHealth(), 30) << "it has hit itself";

    ASSERT_TRUE(RunUntil([&] { return !IsTelegraphing(); }));
    PutPlayer({30, 0, 0});
    RunFor(5);
    EXPECT_THAT(EnemyPosition(), IsNear(Home, 0.3f));
}

TEST_P(EachFighter, DiesOnceDropsOnceAndReturnsAfterThirtySeconds) {
    BootWithEnemy(GetParam());
    int deaths = 0;
    std::vector<float> bar;
    Enemy().OnDeath.Subscribe(owner, [&] { ++deaths; });
    Enemy().HealthBarUI().OnValueChange.Subscribe(owner, [&](float value) { bar.push_back(value); });
    ASSERT_TRUE(RunUntilSwing());
    // Three hits of 12 take 30 to 18, 6 and -6, which the bar reports as 0.6, 0.2 and -0.2, not
    // clamped at zero. The fourth finds the enemy dead and changes neither the bar nor the count
    // of deaths.
    for (int i = 0; i < 4; ++i) Hit(12);
    EXPECT_THAT(bar, testing::ElementsAre(0.6f, 0.2f, -0.2f));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(IsTelegraphing());

    // The body is still there 3.8 s after the death and gone at 29.7 s. The window of 0.6 s that
    // follows then brackets the thirtieth second.
    RunFor(3.8);
    EXPECT_TRUE(Enemy().GetNode().IsActive());
    EXPECT_TRUE(IsUnhurt());
    RunFor(25.9);
    EXPECT_FALSE(Enemy().GetNode().IsActive());
    EXPECT_EQ(Bones(), 3);

    ASSERT_TRUE(RunUntil([&] { return Enemy().IsAlive(); }, 0.6));
    RunFor(0.9);
    EXPECT_THAT(EnemyPosition(), IsNear(Home)) << "it waits before it chases";
    EXPECT_THAT(Find("Enemy/Figure").LocalScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(RunUntil([] { return !IsUnhurt(); }));
}

TEST_P(EachFighter, AWallThatComesBetweenStopsTheAttack) {
    // The wall starts switched off, or the enemy would not see the player and begin the swing that
    // it is to interrupt.
    BootWithEnemy(
        GetParam(),
        "{name: Shield, layer: Wall, position: [0, 0, 0.7], BoxCollider: {enabled: false, size: [8, 4, 0.1]}}");
    ASSERT_TRUE(RunUntilSwing());
    Find<Collider>("Shield").SetEnabled(true);
    RunFor(1.5);
    EXPECT_TRUE(IsUnhurt());
    EXPECT_FALSE(IsTelegraphing());
}

TEST_F(EnemyTest, EveryKindLandsItsAttackAndFallsToAWizardWhoStandsStill) {
    // A fresh wizard who stands still loses to the strongest kinds, as a careless player should; this one is sturdier
    // than the campaign makes anyone, so that every kind can be seen to fall.
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::Health, 3000);
    // Walks the enum itself, so a new kind needs a template named after it, with Enemy appended,
    // before this test can boot it.
    for (const std::string_view kind : EnumNames<EnemyType>()) {
        SCOPED_TRACE(kind);
        BootWithEnemy(fmt::format("{}Enemy", kind));
        EXPECT_EQ(EnumName(Enemy().Type()), kind);
        const int fullHealth = Enemy().CurrentHealth();
        EXPECT_TRUE(RunUntil([] { return !IsUnhurt(); }, 6));
        EXPECT_EQ(Enemy().CurrentHealth(), fullHealth) << "it has shot itself";
        // The wand stays off until the enemy has landed a hit; otherwise a weak kind could fall
        // before its attack was seen.
        Arm();
        EXPECT_TRUE(RunUntil([&] { return !Enemy().IsAlive() || !Player().IsAlive(); }, 40));
        EXPECT_TRUE(Player().IsAlive());
        Restart();
    }
}

TEST_F(EnemyTest, ASwingMissesWhoeverHasLeftTheArc) {
    BootWithEnemy("Brawler");
    // The Brawler's angle of 60 reaches 30 degrees to either side, so 31 misses and 29 hits. The
    // case that hits comes last, because the misses need a player who is still unhurt.
    for (const auto& [degrees, isHit] : {std::pair{31.0f, false}, {-31.0f, false}, {29.0f, true}}) {
        ASSERT_TRUE(RunUntilSwing());
        PutPlayer(EnemyPosition() + Euler({0, degrees, 0}) * Enemy().GetNode().Forward() * 2.0f);
        ASSERT_TRUE(RunUntil([&] { return !IsTelegraphing(); }));
        EXPECT_EQ(!IsUnhurt(), isHit) << degrees;
    }
}

TEST_F(EnemyTest, AnEarlyRespawnIsNotHiddenByTheLastDeath) {
    BootWith(
        "{template: EnemySpawner, position: [0, 0, 4.5], with: {id: 300, enemy: Brawler}, EnemySpawner: {respawnTime: "
        "2}}");
    Hit(30);
    // Runs well past the respawn at 2 s, so that anything left over from the death would show as
    // an inactive node or a figure of the wrong size.
    RunFor(4.5);
    EXPECT_TRUE(Enemy().GetNode().IsActive());
    EXPECT_THAT(Find("Enemy/Figure").LocalScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(RunUntil([] { return !IsUnhurt(); })) << "it has to notice a player who never left";
}

TEST_F(EnemyTest, ARespawnWaitsForTheShowAndEndsWithTheLevel) {
    BootWith(
        "{template: EnemySpawner, position: [0, 0, 4.5], with: {id: 300, enemy: Shooter}, EnemySpawner: {respawnTime: "
        "1}}");
    // The show holds back a respawn that was due after 1 s. It comes in the first frame after the
    // show ends.
    Player().LevelUp(true);
    Hit(30);
    RunFor(5);
    EXPECT_FALSE(Enemy().IsAlive());
    Player().LevelUp(false);
    Step();
    EXPECT_TRUE(Enemy().IsAlive());

    // Left once with the countdown running, and once with the spawn waiting for the player.
    for (const double wait : {0.0, 2.0}) {
        Player().LevelUp(true);
        Hit(30);
        RunFor(wait);
        EnterLevel(LevelType::Test);
        EXPECT_TRUE(Enemy().IsAlive());
    }
}

TEST_F(EnemyTest, ThePlayerFallsAndHasControlAgainAfterFiveAndAHalfSeconds) {
    BootWithEnemy("Brawler");
    // Leaves one point of health, so that the Brawler's own next blow is the one that kills.
    Player().GetComponent<CombatTarget>()->GetHit(ToInt(Player().Health().Hp()) - 1, {});
    ASSERT_TRUE(RunUntil([] { return !Player().IsAlive(); }));
    RunFor(5.4);
    EXPECT_FALSE(Player().HasControl());
    RunFor(0.25);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_TRUE(Player().IsAlive());
}

class EachBoss : public EnemyTest, public testing::WithParamInterface<const char*> {};
// Settings for the boss's EnemySpawner part. The second set gives it another reason to spawn when
// Far opens, which must not lead to a second spawn.
INSTANTIATE_TEST_SUITE_P(Enemy, EachBoss, testing::Values("{}", "{spawnAfterTileOpen: true, parentTile: Far}"));

TEST_P(EachBoss, ComesOnceWhenItsTilesAreOpenAndStaysBeaten) {
    BootWith(
        fmt::format("{{template: BossSpawner, position: [0, 0, 4.5], with: {{id: 300, enemy: Brawler, tiles: [Near, "
                    "Far]}}, EnemySpawner: {}}}",
                    GetParam()));
    // Near is open from the start but Far is not, and the boss waits for both.
    EXPECT_FALSE(Enemy().IsAlive());
    Find<TileBehaviour>("Far").Open(false);
    Hit(10);
    RunFor(5);
    EXPECT_EQ(Enemy().CurrentHealth(), 20) << "a second spawn would have healed it";

    Reboot();
    ASSERT_TRUE(Enemy().IsAlive());
    Hit(30);
    EXPECT_TRUE(WrittenSave().LevelsData.TryGetValue(LevelType::Test)->SingleUseEntity.Contains(300));
    // Longer than the thirty seconds after which the other enemies return; a beaten boss is in the
    // save under its id 300 and stays away.
    RunFor(32);
    EXPECT_FALSE(Enemy().IsAlive());
    Reboot();
    EXPECT_FALSE(Enemy().GetNode().IsActive());
}

TEST_F(EnemyTest, MarkerAndRangeCircleShowDuringAFight) {
    BootWithEnemy("Brawler");
    RunFor(0.6);
    EXPECT_FALSE(Find("TargetMarker").IsActive());
    Arm();
    Step();
    EXPECT_THAT(Flattened(Find("TargetMarker").Position()), IsNear(EnemyPosition(), 0.1f));
    RunFor(0.25);
    EXPECT_EQ(Find<SpriteRenderer>("TargetMarker").Alpha(), 1);
    EXPECT_TRUE(Find("RangeCircle").IsActive());

    ASSERT_TRUE(RunUntil([&] { return !Enemy().IsAlive(); }));
    // The marker outlasts its target by more than 0.3 s but less than 0.6 s.
    RunFor(0.3);
    EXPECT_TRUE(Find("TargetMarker").IsActive());
    RunFor(0.3);
    EXPECT_FALSE(Find("TargetMarker").IsActive());
    EXPECT_FALSE(Find("RangeCircle").IsActive());
}

TEST_F(EnemyTest, AFigureReelsAwayFromAHitAndSpringsBack) {
    BootWithEnemy("Brawler");
    PutPlayer(FarCorner);
    RunFor(3);
    // The sides are turned from the enemy's own axes into the world, since the blow is given as a
    // position. The eight hits of 1 leave it 22 of its 30 health, so it lives through all four
    // rounds.
    for (const Vec3& side : {axis::Right, -axis::Right, axis::Forward, -axis::Forward}) {
        const Vec3 from = Enemy().GetNode().Rotation() * side;
        Enemy().CombatTarget().GetHit(1, EnemyPosition() + from);
        Step(2);
        Enemy().CombatTarget().GetHit(1, EnemyPosition() - from); // Too soon to count.
        Step(3);
        // Had the second hit counted, coming from the opposite side, the figure would lean towards
        // `from` instead. The bound asks for a tilt of at least 11 degrees or so.
        EXPECT_LT(Dot(Find("Stance").Up(), from), -0.2f);
        RunFor(0.3);
        EXPECT_THAT(Find("Stance").Up(), IsNear(axis::Up));
    }
}

} // namespace
} // namespace game
