/*
 * Checks how opening tiles earns experience, how a gained level puts up a screen of perk cards,
 * and how the chosen perk reaches the save and the player. BootAt sets the starting level and
 * experience and Open buys one tile to push them over a threshold, so the numbers given to BootAt
 * decide which offer appears. Two-card offers are free, while the third card of a larger one takes
 * a ticket or a watched advertisement. The level table is tested by itself, without a scene.
 */
#include "engine/canvas/Image.h"
#include "game/ads/AdsTest.h"
#include "game/player/presentation/Health.h"
#include "game/progression/levels/LevelUpData.h"
#include "game/world/tiles/TilesController.h"

namespace game {
namespace {

using enum LevelUpPerks;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Start is open from the beginning and each opener costs one, so a single Book buys one neighbour.
// An opener must be named "To" plus its tile's name, because Open builds the goto target that way.
constexpr auto Islands = R"(
- {template: Navigation}
- name: Start
  template: Tile
  with: {id: 0, island: PavedIsland, fenceNorth: false, fenceEast: false}
  TileBehaviour: {openOnStart: true}
  children:
    - {name: ToNorth, template: Opener, position: [0, 0, 4], with: {id: 11, target: North, costs: [{targetCount: 1}]}}
    - {name: ToEast, template: Opener, position: [4, 0, 0], with: {id: 12, target: East, costs: [{targetCount: 1}]}}
- {name: North, template: Tile, position: [0, 0, 12], with: {id: 1, island: PavedIsland, fenceSouth: false}}
- {name: East, template: Tile, position: [12, 0, 0], with: {id: 2, island: PavedIsland, fenceWest: false}}
)";

class LevelUp : public AdsTest {
protected:
    void BootAt(int level, int experience) {
        // Without this flag opened tiles give no experience, and no level could be gained.
        preparedSave.QuestsData.MainGoalTutorialCompleted.SetValue(true);
        preparedSave.PlayerData.Level.SetValue(level);
        preparedSave.PlayerData.Experience.SetValue(experience);
        Boot(Islands);
    }
    void Open(const std::string& tile) {
        Give(GameResourceType::Book, 1);
        MakeDriver().Execute("goto To" + tile);
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Find<TileBehaviour>(tile).IsOpened(); }));
        RunFor(1.2);
    }
    /// Level 4 offers AttackSpeed, MovementSpeed and, on the rewarded card, Damage.
    void ReachLevelFour() {
        // 20 and the tile's 10 make 30, enough to leave level 3.
        BootAt(3, 20);
        Open("North");
    }
    float Fill() const { return Find<Image>("Experience/Fill").FillAmount(); }
    static float Sum(LevelUpPerks perk) { return Save().PlayerData.PerkSum(perk); }
    static int Tickets() { return Get<ISaveLoadService>().RewardData().RewardTickets.Value(); }
    static float FullHealth() {
        // Refilling first makes Hp equal to the maximum, so the effect of health perks can be read
        // from it.
        Player().Health().RestoreFullHp();
        return Player().Health().Hp();
    }
};

TEST_F(LevelUp, TilesGiveExperienceOnlyAfterTheGoalIsKnownAndOnlyOnce) {
    // Boot is called directly, not through BootAt, so that the goal is still unknown when North
    // opens.
    Boot(Islands);
    Open("North");
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("LVL."))));
    Save().QuestsData.MainGoalTutorialCompleted.SetValue(true);
    Open("East");
    EXPECT_THAT(Texts(), Contains("LVL.1 Novice"));

    Reboot();
    RunFor(3);
    // East gave 10, half of what the first level needs. North, opened too early, adds nothing
    // later, and counting the open tiles again at boot would push this above 10.
    EXPECT_EQ(Save().PlayerData.Experience.Value(), 10);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(LevelUp, AFreePerkIsGivenOnceTakesEffectAndOutlastsARestart) {
    // The save already holds 100, so the card's 100 makes the 200 expected below. If the second
    // tap also paid, it would be 300.
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::Health, 100);
    BootAt(2, 29);
    Open("North");
    EXPECT_THAT(Texts(), IsSupersetOf({"LVL.3 Glyph", "3", "+10% loot gathered", "+100 maximum health"}));
    EXPECT_FALSE(Find("RewardedPerk").IsLive());
    // 29 + 10 = 39: 30 go into reaching level 3, and the 9 left over fill 0.3 of the next 30.
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_FALSE(Player().HasControl());

    Do("tap SecondOfTwo");
    MakeDriver().Execute("tap SecondOfTwo");
    EXPECT_EQ(FullHealth(), Player().Health().StartingHealth() + 200);
    RunFor(1);
    EXPECT_TRUE(Player().OnAnimated);
    // The animation is still running after 1 s; 5 s later the stick must move the player again.
    RunFor(5);
    const Vec3 before = Player().Position();
    Do("stick 0 -1 0.5");
    EXPECT_LT(Player().Position().z, before.z - 1);

    Reboot();
    EXPECT_THAT(Texts(), Contains("LVL.3 Glyph"));
    EXPECT_EQ(FullHealth(), Player().Health().StartingHealth() + 200);
}

TEST_F(LevelUp, ATicketIsSpentOnceAndSavedTogetherWithItsPerk) {
    preparedRewards.RewardTickets.SetValue(2);
    ReachLevelFour();
    EXPECT_TRUE(Find("ByTicket").IsLive());
    EXPECT_FALSE(Find("ByAdvertisement").IsLive());
    Do("tap RewardedPerk");
    MakeDriver().Execute("tap RewardedPerk");
    EXPECT_EQ(Tickets(), 1);
    // The perk is looked up in the written save without any waiting, so taking the card must
    // itself store it.
    EXPECT_EQ(WrittenSave().PlayerData.PerkSum(Damage), 1);
    EXPECT_EQ(Sum(Damage), 1);
    EXPECT_EQ(Save().AnalyticsData.TotalRewardAdWatched.Value(), 0);
}

TEST_F(LevelUp, OnlyAWatchedAdvertisementPaysAndNoOtherCardCanBeTakenMeanwhile) {
    ManualMediation& mediation = UseManualMediation();
    ReachLevelFour();
    EXPECT_TRUE(Find("ByAdvertisement").IsLive());
    mediation.hasFill = false;
    Do("tap RewardedPerk");
    EXPECT_THAT(Texts(), Contains("NO ADS\n available"));
    mediation.hasFill = true;
    Do("tap RewardedPerk");
    mediation.Close();
    EXPECT_EQ(Sum(Damage), 0);

    Do("tap RewardedPerk");
    // The advertisement is still running, so this tap on the AttackSpeed card must have no effect.
    Do("tap FirstOfThree");
    mediation.WatchToTheEnd();
    Step(2);
    EXPECT_THAT(mediation.shown, ElementsAre("Perk", "Perk"));
    EXPECT_EQ(Sum(Damage), 1);
    EXPECT_EQ(Sum(AttackSpeed), 0);
    EXPECT_EQ(Save().AnalyticsData.TotalRewardAdWatched.Value(), 1);
    EXPECT_THAT(Journal(), HasSubstr("Rewarded_perk"));
    EXPECT_FALSE(IsSilenced());
}

TEST_F(LevelUp, ALevelReachedWhileTheScreenClosesIsOfferedAndTheBotTakesAFreeCard) {
    BootAt(2, 500);
    Open("North");
    // One opened tile raises one level, even though 510 experience would pay for more.
    EXPECT_EQ(Save().PlayerData.Level.Value(), 3);
    Do("tap FirstOfTwo");
    // Raised by hand, with no tile behind it, so that experience is counted while the perk screen
    // is still closing. The offer for level 4 must then follow and keep control from the player.
    Get<IGameFactory>().GameController().TilesController().OnTileOpened.Raise();
    RunFor(8);
    EXPECT_FALSE(Player().HasControl());
    EXPECT_TRUE(MakeDriver().GetBot().PlayUntil([] { return Player().HasControl(); }, 10));
    // 0.1 is the +10% loot card tapped above at level 3; 0.08 is the free AttackSpeed card that
    // the bot took at level 4.
    EXPECT_FLOAT_EQ(Sum(ExtraDrop), 0.1f);
    EXPECT_FLOAT_EQ(Sum(AttackSpeed), 0.08f);
}

TEST_F(LevelUp, TheLastLevelKeepsTheLastTitleAndAFullBar) {
    BootAt(99, 1000);
    EXPECT_THAT(Texts(), Contains("LVL.99 Valerian"));
    Open("North");
    Do("tap FirstOfThree");
    RunFor(6);
    // North has brought level 100, so East has nothing left to raise: the bar stays full and no
    // perk screen takes control away.
    Open("East");
    EXPECT_THAT(Texts(), Contains("LVL.100 Valerian"));
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(Player().HasControl());
}

TEST(LevelTable, FillingTouchesOnlyTheLateLevels) {
    LevelUpData data;
    // Rows start with two perks and filled rows have three, so a replaced row is easy to tell. The
    // checks sit on both edges: 67 and 101 keep their perks, 68 and 100 are filled.
    data.levelInfos.resize(101, {.expToUnlock = 1, .perks = {Damage, Damage}});
    data.FillPerks();
    EXPECT_THAT(data.GetLevelInfo(67).perks, ElementsAre(Damage, Damage));
    EXPECT_THAT(data.GetLevelInfo(68).perks, ElementsAre(LevelUpPerks::Health, ExtraRVDrop, MovementSpeed));
    EXPECT_THAT(data.GetLevelInfo(100).perks, ElementsAre(ExtraRVDrop, Damage, MovementSpeed));
    EXPECT_THAT(data.GetLevelInfo(101).perks, ElementsAre(Damage, Damage));
}

} // namespace
} // namespace game
