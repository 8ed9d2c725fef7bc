/*
 * Tests the wand's upgrade station from payment to the new level. Paying starts a timer, and
 * either a claim at its end or an advertisement watched to the end raises the level and returns
 * the station to idle. Many of the tests kill or reboot the game or move the clock in between, so
 * they check the timer that was saved and that one payment gives one level.
 */
#include "engine/canvas/Text.h"
#include "game/ui/UIController.h"
#include "game/world/StationTest.h"
#include "game/world/upgrader/WandUpgrade.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using enum GameResourceType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Stray has a collider on the player's layer and stands near the station without being the player.
constexpr auto Forge = R"(
- {template: WandUpgrader, position: [0, 0, 8], WandUpgrade: {wandUpgradeTimes: [{wandLevel: 2, upgradeTime: 20}]}}
- {name: Stray, layer: Player, position: [0, 0, 5.5], SphereCollider: {}}
)";

class WandUpgrader : public StationTest {
protected:
    /// The second level costs 15 books and 10 beans.
    void BootAndPay() {
        preparedSave.ResourcesData.SetResource(Book, 40);
        preparedSave.ResourcesData.SetResource(Bean, 10);
        BootWith(Forge);
        Visit("WandUpgrader");
        Do("tap Upgrade");
    }

    // The save began with 40 books and 10 beans, so one payment leaves 25 and 0. A second charge
    // or a refund would show here.
    void ExpectSettled() {
        EXPECT_EQ(Level(), 2);
        EXPECT_EQ(Total(Book), 25);
        EXPECT_EQ(Total(Bean), 0);
        EXPECT_EQ(State(), StationState::Idle);
    }

    static int Level() { return Save().PlayerData.WandLevel.Value(); }
    static StationState State() { return WandUpgrade::Instance()->Timer().State(); }
};

TEST_F(WandUpgrader, MarksWhatIsShortAndSellsOnceItIsThere) {
    preparedSave.ResourcesData.SetResource(Book, 15);
    BootWith(Forge);
    Visit("WandUpgrader");
    EXPECT_THAT(Texts(), IsSupersetOf({"LVL 2", "15", "10"}));
    // Green marks the books, which suffice, and red the beans, which are missing.
    EXPECT_EQ(Find<Text>("Cost1/Amount").GetColor().ToVec4(), Vec4(0, 1, 0, 1));
    EXPECT_EQ(Find<Text>("Cost2/Amount").GetColor().ToVec4(), Vec4(1, 0, 0, 1));
    EXPECT_FALSE(Find("Cost3").IsLive());
    EXPECT_FALSE(CanTap("Upgrade"));

    Give(Bean, 10);
    // Stray leaves while the player stays, and the offer must still be there to tap.
    Find("Stray").SetPosition({9, 0, 0});
    Step(3);
    Do("tap Upgrade");
    EXPECT_EQ(Total(Book) + Total(Bean), 0);
    // About 9.8 of the 20 seconds are left, and the text rounds down.
    RunFor(10.2);
    EXPECT_THAT(Texts(), Contains("00:09"));
    // Called past the button while the timer still counts, a claim must change nothing.
    UIController::Instance()->ClaimUpgrader();
    EXPECT_EQ(Level(), 1);

    RunFor(10.5);
    EXPECT_THAT(Texts(), Contains("Wand ready!"));
    Do("tap ClaimUpgrade");
    EXPECT_EQ(Level(), 2);
    EXPECT_TRUE(Player().OnAnimated);
}

TEST_F(WandUpgrader, GivesOneLevelThoughTheGameIsKilledInEveryState) {
    BootAndPay();
    // Taken from the clock, so the time away and the walk back to the station both count towards
    // the wait.
    const LocalTime paidAt = clock->LocalNow();
    CrashAndRebootAfter(5s);
    EXPECT_EQ(Total(Book), 25);
    Visit("WandUpgrader");
    EXPECT_TRUE(CanTap("SkipUpgrade"));
    // The bar measures the whole 20 s, not the rest.
    const float left = WandUpgrade::Instance()->Timer().TimeLeft();
    EXPECT_NEAR(left, 20 - SecondsSince(paidAt), 1);
    // With 12 of 20 seconds left, for example, the bar is filled to 0.4.
    EXPECT_NEAR(Find<Image>("UpgradePanel/Progress/Fill").FillAmount(), 1 - left / 20, 0.01f);

    RunFor(25);
    CrashAndRebootAfter(2s);
    EXPECT_EQ(State(), StationState::Claimable);
    RebootAfter(48h);
    Visit("WandUpgrader");
    Do("tap ClaimUpgrade");
    // The crash comes right after the claim, so the new level must already be in the save.
    CrashAndRebootAfter(1h);
    ExpectSettled();
}

TEST_F(WandUpgrader, AnUpgradePaidPast2038GoesOnWhileTheGameIsAway) {
    // Signed 32-bit seconds since 1970 run out in January 2038.
    wallClock = CalendarTime{2040, 6, 1, 10, 0, 0}.ToLocalTime().value();
    BootAndPay();
    CrashAndRebootAfter(1h);
    EXPECT_EQ(State(), StationState::Claimable);
}

TEST_F(WandUpgrader, AClockSetBackNeitherEndsNorStretchesTheWait) {
    BootAndPay();
    RunFor(5);
    CrashAndRebootAfter(-24h);
    EXPECT_EQ(State(), StationState::Counting);
    // About 15 seconds were left before the crash. A day's step back must not add to them beyond
    // the full 20.
    EXPECT_THAT(WandUpgrade::Instance()->Timer().TimeLeft(), testing::AllOf(testing::Gt(10), testing::Le(20)));
}

TEST_F(WandUpgrader, ASaveThatFallsOnTheEndOfTheWaitKeepsTheUpgrade) {
    BootAndPay();
    RunFor(26);
    RebootAfter(0s);
    EXPECT_EQ(State(), StationState::Claimable);
}

TEST_F(WandUpgrader, AClaimInTheLastSecondGivesNoSecondLevel) {
    BootAndPay();
    ASSERT_TRUE(RunUntil([] { return CanTap("ClaimUpgrade"); }, 21));
    // The claim can be tapped slightly before the timer itself has ended, and the test needs that
    // very gap.
    ASSERT_EQ(State(), StationState::Counting);
    Do("tap ClaimUpgrade");
    // Lets the timer pass its end, where it could wrongly offer the same upgrade again.
    RunFor(2);
    EXPECT_THAT(Texts(), Not(Contains("Wand ready!")));
    UIController::Instance()->ClaimUpgrader();
    ExpectSettled();
}

TEST_F(WandUpgrader, OnlyAWatchedAdvertisementSkips) {
    ManualMediation& ads = UseManualMediation();
    BootAndPay();
    RunFor(FadeIn);
    Do("tap SkipUpgrade");
    ads.Fail();
    Step(2);
    EXPECT_EQ(Level(), 1);

    Do("tap SkipUpgrade");
    ads.WatchToTheEnd();
    // Longer than the whole wait, so a timer that the skip left running would have ended by now.
    RunFor(25);
    EXPECT_FALSE(CanTap("ClaimUpgrade"));
    UIController::Instance()->SkipUpgrader();
    // One entry for the failed advertisement and one for the watched one. The last call to skip,
    // with no upgrade under way, shows none.
    EXPECT_THAT(ads.shown, ElementsAre("AD_REWARDED_UPGRADER_SKIP", "AD_REWARDED_UPGRADER_SKIP"));
    ExpectSettled();
}

TEST_F(WandUpgrader, OffersNothingBeyondTheLastLevel) {
    preparedSave.PlayerData.WandLevel.SetValue(99);
    BootWith(Forge);
    Visit("WandUpgrader");
    EXPECT_FALSE(Find("UpgradePanel/Offer").IsLive());
}

} // namespace
} // namespace game
