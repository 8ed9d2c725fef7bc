/*
 * Tests the mission bar, from its helper functions up to a whole cycle played through touches:
 * unlocking, tutorial, points, claimed rewards, the end of the period, the lock and the fresh
 * start. ChallengeBar writes the remote switch and often a prepared save, boots a level with the
 * bar and then calls OnLevelLoaded itself. Time away is made either by moving the wall clock
 * between two runs or by dating the save's stamp back. While a pop-up of the bar is open the time
 * scale is 0, and the tests check that it returns to 1.
 */
#include "engine/content/Asset.h"
#include "engine/platform/Files.h"
#include "game/core/content/ContentRules.h"
#include "game/core/time/ApplicationTimeStampService.h"
#include "game/progression/challenge/ChallengeBarFactory.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"
#include "game/progression/challenge/ChallengeBarRewardService.h"
#include "game/progression/challenge/ChallengeBarStatusService.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using enum ChallengeBarStatusType;
using testing::HasSubstr;

TEST(ChallengeBarTexts, CountPointsAndWriteRewards) {
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Wing), 6);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Crystal), 1);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Pumpkin), 4);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::SoftGold), 0);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Key), 0);

    struct Case {
        ChallengeBarRewardType type;
        int count;
        std::string text;
    };
    // Perk rewards are written as a percentage in full, even at 1500. The other kinds get an x and
    // are shortened from the thousands on: 999 stays, 1500 becomes 1.5K and 2000000 becomes 2M.
    for (const auto& [type, count, text] : {
             Case{ChallengeBarRewardType::TemporaryPerkAttackSpeed, 25, "+25%"},
             Case{ChallengeBarRewardType::TemporaryPerkMoveSpeed, 1500, "+1500%"},
             Case{ChallengeBarRewardType::RewardTickets, 999, "x999"},
             Case{ChallengeBarRewardType::SoftGold, 1500, "x1.5K"},
             Case{ChallengeBarRewardType::RewardTickets, 2000000, "x2M"},
         })
        EXPECT_EQ(ChallengeBarHelpers::GetCountFormatByRewardType(type, count), text) << count;
}

class ChallengeBar : public PlayTest {
protected:
    void SwitchRemotely(bool enabled) {
        // The result is true on failure, hence the reversed check. The bool is formatted as true
        // or false, which YAML reads as such.
        ASSERT_FALSE(ReplaceFile(dataFolder.Path() / "settings.yaml",
                                 fmt::format("remote: {{ChallengeBarEnableStatus: {}}}", enabled)));
    }
    ChallengeBarFactory& Bar() const { return Find<ChallengeBarFactory>("ChallengeBar"); }
    static LegacyChallengeBarData& Data() { return Save().ChallengeBarData; }
    /// Boots a level that carries the bar, with the remote switch on.
    void BootWithTheBar() {
        // Written before the restart, so that the boot which follows finds the new setting.
        SwitchRemotely(true);
        Restart();
        Boot("- {template: ChallengeBar}");
    }
    /// Quits, lets the wall clock run on, and starts again.
    void RebootAfter(int seconds) {
        Quit();
        // Moved between the quit and the launch, so that the seconds count as time away and not as
        // time played.
        wallClock += std::chrono::seconds(seconds);
        Restart();
        Launch();
        WaitUntilReady();
    }
    /// A save whose time stamp lies this far back.
    void StampedAgo(int seconds) {
        preparedSave.AnalyticsData.ApplicationTimeStamp.SetValue(
            ApplicationTimeStampService::FormatTimeStamp(wallClock - std::chrono::seconds(seconds)));
    }
    // Finds the text anywhere inside a shown one: "/100" fits any progress out of 100, but "0/100"
    // would also be found in "10/100".
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(Texts(),
                                   [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }
    // The rewards tested with it differ only in kind and count, so number and goal are fixed at
    // harmless values.
    static ScriptableChallengeBarMissionModel Mission(ChallengeBarRewardType type, int count) {
        return {.sequenceNumber = 1, .progressGoal = 10, .challengeBarRewardType = type, .rewardCount = count};
    }
};

TEST_F(ChallengeBar, StatusFollowsTheRemoteSwitchButKeepsARunningBar) {
    struct Case {
        bool enabled;
        ChallengeBarStatusType saved;
        ChallengeBarStatusType settled;
    };
    // With the switch on, only Unavailable changes, to Locked. With it off, even a bar that is
    // running or waiting becomes Unavailable.
    const std::vector<Case> cases{
        {true, Unavailable, Locked},  {true, Locked, Locked},       {true, Active, Active},
        {true, Restarted, Restarted}, {false, Active, Unavailable}, {false, Restarted, Unavailable},
    };
    Boot();
    // Reboots once for each position of the switch and then runs the cases that belong to it.
    for (const bool enabled : {true, false}) {
        SwitchRemotely(enabled);
        Reboot();
        for (const auto& [on, saved, settled] : cases) {
            if (on != enabled) continue;
            Save().ChallengeBarData.statusType.SetValue(saved);
            // A new service for each case, because Init takes the status from the save and has to
            // write the settled one back.
            ChallengeBarStatusService status(Get<ISaveLoadService>());
            status.Init();
            EXPECT_EQ(status.ChallengeBarStatusType(), settled) << enabled << " " << EnumName(saved);
            EXPECT_EQ(Save().ChallengeBarData.statusType.Value(), settled);
        }
    }
    // One line for each of the six cases at least; the game's own start may add more.
    EXPECT_GE(CountLogged("[ChallengeBarStatusService]</color> remoteConfigStatus"), 6);
}

TEST_F(ChallengeBar, LentPerksAreTakenBackExactlyAndTicketsKept) {
    Boot();
    ChallengeBarRewardService rewards(Get<ISaveLoadService>());
    PlayerData& player = Save().PlayerData;
    player.AddToPerkSum(LevelUpPerks::Damage, 1);
    rewards.GiveReward(Mission(ChallengeBarRewardType::TemporaryPerkDamage, 25));
    rewards.GiveReward(Mission(ChallengeBarRewardType::TemporaryPerkDamage, 10));
    rewards.GiveReward(Mission(ChallengeBarRewardType::TemporaryPerkAttackSpeed, 20));
    rewards.GiveReward(Mission(ChallengeBarRewardType::RewardTickets, 3));
    rewards.GiveReward(Mission(ChallengeBarRewardType::SoftGold, 500));
    // 1 of its own plus 0.25 and 0.10 lent.
    EXPECT_FLOAT_EQ(player.PerkSum(LevelUpPerks::Damage), 1.35f);
    EXPECT_FLOAT_EQ(player.PerkSum(LevelUpPerks::AttackSpeed), 0.2f);
    player.AddToPerkSum(LevelUpPerks::Damage, 2); // a level-up choice meanwhile

    Reboot();
    // This service is new and has seen none of the rewards, so it must learn from the save what
    // was lent. It subtracts that and does not restore an old value: 3.35 less 0.35 is 3, which
    // keeps the 2 gained meanwhile.
    ChallengeBarRewardService(Get<ISaveLoadService>()).RemoveTemporaryPerks();
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::Damage), 3);
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::AttackSpeed), 0);
    EXPECT_EQ(Save().ChallengeBarData.temporaryAbility.Count(), 0);
    EXPECT_EQ(Get<ISaveLoadService>().RewardData().RewardTickets.Value(), 3);
}

TEST_F(ChallengeBar, MisnumberedMissionsAreContentFaultsWithTheirPlace) {
    Boot();
    std::vector<std::string> faults;
    const auto keep = [&](const ContentError& fault) { faults.emplace_back(fault.what()); };
    // The game's own missions must pass first; only then do the faults found later belong to the
    // entries added below.
    ContentRules::CheckShared(keep);
    EXPECT_THAT(faults, testing::IsEmpty());

    Define("challenges", R"(
ChallengeMissionTwin: {sequenceNumber: 2, progressGoal: 10, challengeBarRewardType: SoftGold, rewardCount: 1}
ChallengeMissionLate: {sequenceNumber: 9, progressGoal: 10, challengeBarRewardType: SoftGold, rewardCount: 1}
ChallengeMissionBroken: {sequenceNumber: 6, progressGoal: 0, challengeBarRewardType: SoftGold, rewardCount: 1}
)");
    // Broken, with its number 6, is not reported here and does not fill the gap either, which
    // still runs from 5 to 9. Its own fault appears when it is loaded.
    ContentRules::CheckShared(keep);
    EXPECT_THAT(faults,
                testing::UnorderedElementsAre(HasSubstr("test.yaml:2: ChallengeMissionTwin has the sequenceNumber 2"),
                                              HasSubstr("test.yaml:3: the missions skip from 5 to 9")));
    // The inner catch is there to read the message. It has to throw again, or EXPECT_THROW would
    // see no exception.
    EXPECT_THROW(
        {
            try {
                Asset<ScriptableChallengeBarMissionModel>::Load("ChallengeMissionBroken");
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(),
                            HasSubstr("test.yaml:4: ChallengeMissionBroken: progressGoal must be above 0"));
                throw;
            }
        },
        ContentError);
}

TEST_F(ChallengeBar, RunsAWholeCycleAcrossRestartsThroughTouches) {
    BootWithTheBar();
    Bar().OnLevelLoaded(0);
    EXPECT_EQ(Data().statusType.Value(), Locked);
    // Bone leaves the bar locked, so not every resource can unlock it.
    Give(GameResourceType::Bone, 1);
    EXPECT_EQ(Scene::Find("ChallengeBarHud"), nullptr);

    // The first change of the armour unlocks it, and the tutorial holds the game.
    Give(GameResourceType::Armor, 1);
    RunFor(2);
    EXPECT_EQ(Data().statusType.Value(), Active);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shows("Magic Challenge!"));
    Tap("ChallengeNextStep");
    RunFor(2);
    EXPECT_TRUE(Shows("Collect any resource to increase progress..."));
    EXPECT_TRUE(Find("TutorialCircle").IsLive());
    Tap("ChallengeNextStep");
    RunFor(2);
    EXPECT_TRUE(Shows("And get amazing rewards! Hurry up!"));
    // The last step has no button for going on; the player has to touch the bar itself.
    EXPECT_FALSE(Find("ChallengeNextStep").IsLive());
    Tap("ChallengeProgressBar");
    RunFor(1);
    EXPECT_TRUE(Data().tutorialIsComplete.Value());
    EXPECT_EQ(Scene::Find("ChallengeTutorial"), nullptr);
    EXPECT_TRUE(Shows("0/100"));
    EXPECT_TRUE(Shows("ENDS IN: "));
    EXPECT_EQ(Time::Scale(), 0);
    Tap("CloseMissions");
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);

    // Points: whole units up, nothing for kinds without worth.
    Bar().CollectResource(GameResourceType::Wing, 2.5f);
    Bar().CollectResource(GameResourceType::Wing, 0);
    Bar().CollectResource(GameResourceType::Key, 5);
    EXPECT_EQ(Data().progressGoal.Value(), 18);

    // Progress and time survive a restart; a minute away counts.
    const int before = Data().mainTimerTime.Value();
    RebootAfter(60);
    Bar().OnLevelLoaded(0);
    Step();
    // The minute away comes off the timer; the tolerance covers the seconds that the quit and the
    // boot take.
    EXPECT_NEAR(Data().mainTimerTime.Value(), before - 60, 6);
    EXPECT_TRUE(Shows("/100"));
    EXPECT_EQ(Scene::Find("ChallengeTutorial"), nullptr);

    // A finished mission pays once claimed, and its surplus goes on.
    Bar().CollectResource(GameResourceType::RatTail, 11);
    RunFor(1);
    EXPECT_EQ(Data().missionNumber.Value(), 2);
    EXPECT_EQ(Data().progressGoal.Value(), 6);
    EXPECT_TRUE(Shows("+10% Attack Speed"));
    EXPECT_EQ(Time::Scale(), 0);
    // The mission number has already moved on, but the perk reaches the save only through this
    // touch.
    Tap("ClaimChallengeReward");
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::AttackSpeed), 0.1f);
    EXPECT_EQ(Scene::Find("ChallengeRewardPopUp"), nullptr);

    // The period runs out while the player is away but for a few seconds.
    RebootAfter(Data().mainTimerTime.Value() - 15);
    Bar().OnLevelLoaded(0);
    RunFor(20);
    EXPECT_EQ(Data().statusType.Value(), Restarted);
    EXPECT_TRUE(Shows("Rewards Collected 1/5"));
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ChallengeContinue");
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    // The lock lasts 14400 s, which is four hours, the same as a new period.
    EXPECT_NEAR(Data().restartedTimerTime.Value(), 14400, 10);
    EXPECT_TRUE(Find("ChallengeLockView").IsLive());
    // A period that runs out leaves the lent perk in place during the lock. It is gone once the
    // lock has ended, as checked below.
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::AttackSpeed), 0.1f);

    // The lock, too, counts the time away; at its end all starts afresh.
    RebootAfter(Data().restartedTimerTime.Value() - 15);
    Bar().OnLevelLoaded(0);
    RunFor(20);
    EXPECT_EQ(Data().statusType.Value(), Active);
    EXPECT_EQ(Data().missionNumber.Value(), 1);
    EXPECT_EQ(Data().progressGoal.Value(), 0);
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::AttackSpeed), 0);
    EXPECT_EQ(Scene::Find("ChallengeLockView"), nullptr);
    // A fresh period of 14400 s, less at most the 20 s just played.
    EXPECT_GE(Data().mainTimerTime.Value(), 14380);
}

TEST_F(ChallengeBar, CountsTimeAwayFromTheSavedStamp) {
    struct Case {
        // The first four are what the save holds, in seconds, with `away` as the age of its stamp.
        // The others are what the bar must make of them, and `reset` says whether the missions
        // start over at 1.
        ChallengeBarStatusType status;
        int mainLeft, lockLeft, away;
        ChallengeBarStatusType settled;
        int mainAfter, lockAfter;
        bool reset;
    };
    // In the first case 100 s away leave 800 of 900. In the second, 700 s away outlast the 600
    // left, so a new period of 14400 begins with the first mission.
    for (const auto& [status, mainLeft, lockLeft, away, settled, mainAfter, lockAfter, reset] : {
             Case{Active, 900, 0, 100, Active, 800, 0, false},
             Case{Active, 600, 0, 700, Active, 14400, 0, true},
             Case{Restarted, 0, 100, 200, Restarted, 0, 14400, false},
             Case{Restarted, 0, 1000, 300, Restarted, 0, 700, false},
             Case{Restarted, 0, 100, 14400, Active, 14400, 0, true},
             // A clock set back a day gives no time away, rather than a day more.
             Case{Active, 900, 0, -86400, Active, 900, 0, false},
             Case{Restarted, 0, 1000, -86400, Restarted, 0, 1000, false},
         }) {
        // Starts from an empty save, so that nothing carries over from the case before. The stamp
        // is part of that save and has to be set after this.
        preparedSave = {};
        preparedSave.ChallengeBarData.statusType.SetValue(status);
        preparedSave.ChallengeBarData.tutorialIsComplete.SetValue(true);
        preparedSave.ChallengeBarData.missionNumber.SetValue(2);
        preparedSave.ChallengeBarData.mainTimerTime.SetValue(mainLeft);
        preparedSave.ChallengeBarData.restartedTimerTime.SetValue(lockLeft);
        StampedAgo(away);
        BootWithTheBar();
        Bar().OnLevelLoaded(0);
        Step();
        EXPECT_EQ(Data().statusType.Value(), settled) << away;
        // The boot itself takes a few seconds of the clock.
        EXPECT_NEAR(Data().mainTimerTime.Value(), mainAfter, 10) << away;
        EXPECT_NEAR(Data().restartedTimerTime.Value(), lockAfter, 10) << away;
        EXPECT_EQ(Data().missionNumber.Value(), reset ? 1 : 2) << away;
    }

    // Without a readable stamp nothing starts.
    preparedSave.AnalyticsData.ApplicationTimeStamp.SetValue("yesterday");
    preparedSave.ChallengeBarData.statusType.SetValue(Active);
    preparedSave.ChallengeBarData.mainTimerTime.SetValue(900);
    BootWithTheBar();
    Bar().OnLevelLoaded(0);
    RunFor(2);
    // Exact, unlike the checks above: the countdown must not have lost even one second.
    EXPECT_EQ(Data().mainTimerTime.Value(), 900);
    EXPECT_EQ(Scene::Find("ChallengeBarHud"), nullptr);
}

TEST_F(ChallengeBar, TheLastMissionLocksAndTakesBackTheLentPerks) {
    preparedSave.ChallengeBarData.statusType.SetValue(Active);
    preparedSave.ChallengeBarData.tutorialIsComplete.SetValue(true);
    // The last of the five missions, so finishing it leads to the lock and not to a next mission.
    preparedSave.ChallengeBarData.missionNumber.SetValue(5);
    preparedSave.ChallengeBarData.mainTimerTime.SetValue(1000);
    // The 0.25 is recorded as lent and also contained in the 1.25 below. Both entries are needed
    // for the perk to return to 1.
    preparedSave.ChallengeBarData.temporaryAbility.SetValue(LevelUpPerks::Damage, 0.25f);
    preparedSave.PlayerData.LevelUpData.SetValue(LevelUpPerks::Damage, 1.25f);
    StampedAgo(0);
    BootWithTheBar();
    Bar().OnLevelLoaded(0);
    RunFor(1);
    Bar().CollectResource(GameResourceType::Ectoplasm, 150);
    RunFor(1);
    EXPECT_EQ(Data().statusType.Value(), Restarted);
    EXPECT_EQ(Data().missionNumber.Value(), 1);
    // Nothing of a surplus is carried into the next cycle.
    EXPECT_EQ(Data().progressGoal.Value(), 0);
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::Damage), 1);
    EXPECT_NEAR(Data().restartedTimerTime.Value(), 14400, 2);
    EXPECT_EQ(Scene::Find("ChallengeBarHud"), nullptr);
    EXPECT_TRUE(Shows("x2"));
    // The bar is already gone, but its reward pop-up is still open and pays the 2 tickets.
    Tap("ClaimChallengeReward");
    RunFor(1);
    EXPECT_EQ(Get<ISaveLoadService>().RewardData().RewardTickets.Value(), 2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ChallengeBar, AfterTheTutorialTheBarStillGoesWithItsPeriod) {
    preparedSave.ChallengeBarData.statusType.SetValue(Active);
    // Short enough to run out in the test, but longer than the roughly nine seconds that the walk
    // through the tutorial takes.
    preparedSave.ChallengeBarData.mainTimerTime.SetValue(30);
    StampedAgo(0);
    BootWithTheBar();
    Bar().OnLevelLoaded(0);
    RunFor(2);
    Tap("ChallengeNextStep");
    RunFor(2);
    Tap("ChallengeNextStep");
    RunFor(2);
    Tap("ChallengeProgressBar");
    RunFor(1);
    Tap("CloseMissions");
    RunFor(2);
    ASSERT_TRUE(Data().tutorialIsComplete.Value());
    EXPECT_TRUE(Find("ChallengeProgressBar").IsLive());

    // Outlasts the whole 30 s, however much of them the tutorial used up.
    RunFor(35);
    EXPECT_EQ(Data().statusType.Value(), Restarted);
    EXPECT_TRUE(Shows("Rewards Collected 0/5"));
    EXPECT_EQ(Scene::Find("ChallengeProgressBar"), nullptr);
}

TEST_F(ChallengeBar, TheDesignersTestShowsItsRewardAtOnce) {
    // Needs neither a prepared save nor OnLevelLoaded: Trial names a mission and a pop-up, and the
    // reward shows by itself.
    Boot(R"(
- {template: ChallengeBar}
- {name: Trial, ChallengeBarTest: {scriptableChallengeBarMissionModel: ChallengeMission3, challengeBarRewardPopUp: Prize}}
- {name: Prize, template: ChallengeRewardPopUp}
)");
    RunFor(1);
    EXPECT_TRUE(Shows("+25% Damage"));
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ClaimChallengeReward");
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    // The pop-up is the real one, so claiming it changes the save as in play.
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::Damage), 0.25f);
}

TEST_F(ChallengeBar, ALevelChangeUnderItsPopUpsLetsTheGameRun) {
    preparedSave.ChallengeBarData.statusType.SetValue(Active);
    preparedSave.ChallengeBarData.tutorialIsComplete.SetValue(true);
    preparedSave.ChallengeBarData.missionNumber.SetValue(3);
    // Ten points short of the 500 of mission 3, so that a small gift finishes it later.
    preparedSave.ChallengeBarData.progressGoal.SetValue(490);
    preparedSave.ChallengeBarData.mainTimerTime.SetValue(1000);
    StampedAgo(0);
    BootWithTheBar();
    Bar().OnLevelLoaded(0);
    RunFor(1);
    Tap("ChallengeProgressBar");
    RunFor(1);
    EXPECT_TRUE(Shows("490/500"));
    int locked = 0;
    // Missions 1 to 3 are done or running, so only the cards of 4 and 5 carry a lock.
    for (const Node* card : Find("ChallengeMissions/Content").Children())
        locked += card->Find("Lock")->IsLive() ? 1 : 0;
    EXPECT_EQ(locked, 2);
    EXPECT_EQ(Time::Scale(), 0);
    // Leaves with the list of missions still open. Nobody closes it, so the level change itself
    // has to set the time scale back.
    EnterLevel(LevelType::Test);
    EXPECT_EQ(Time::Scale(), 1);

    // The new level has its own bar, which needs this call again.
    Bar().OnLevelLoaded(0);
    RunFor(1);
    // At one point each these take 490 to 510, which opens the reward pop-up. The second level
    // change then happens under that one, unclaimed.
    Bar().CollectResource(GameResourceType::Crystal, 20);
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    EnterLevel(LevelType::Test);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace game
