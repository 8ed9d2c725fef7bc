/*
 * Plays the exchange stations through the running game: books are paid, a countdown runs, and the
 * bought items fly to the player after a claim. Several tests start from BootAndPay, which leaves
 * the Eggs station counting, and end in ExpectSettled, whose totals hold for that one payment
 * alone. Reboots, kills and advertisements are put in between to show that the price is taken once
 * and the eggs arrive once. The sums behind an offer are checked apart, without a boot.
 */
#include "engine/physics/Collider.h"
#include "game/ui/UIController.h"
#include "game/world/StationTest.h"
#include "game/world/exchanger/ExchangeButtonUI.h"
#include "game/world/exchanger/ExchangerEffects.h"
#include "game/world/exchanger/ResourceBehaviour.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using enum GameResourceType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The zones of the two overlap.
constexpr auto Stations = R"(
- name: Eggs
  template: Exchanger
  position: [0, 0, 8]
  with: {id: 1, pays: Book, paysModel: BookItem, gives: Egg, givesModel: EggItem, rate: 2.5, time: 5}
- name: Coins
  template: Exchanger
  position: [2.4, 0, 8]
  with: {id: 2, pays: Book, paysModel: BookItem, gives: Coin, givesModel: CoinItem, rate: 1, time: 1}
- {name: Stray, layer: Player, position: [9, 0, 0], SphereCollider: {}}
)";

class Exchanger : public StationTest {
protected:
    /// Pays 10 of 21 books for 4 eggs, which take 20 s.
    void BootAndPay() {
        // The tap on the slider offers about half of what is held. Half of 21 is 10.5, which buys
        // 4 eggs at 2.5 books for 10, and 4 times 5 s make the 20 s.
        preparedSave.ResourcesData.SetResource(Book, 21);
        BootWith(Stations);
        Visit("Eggs");
        Do("tap ExchangeSlider");
        Do("tap Exchange");
    }

    // Needs a station that can be claimed, with the player at it. A failed ASSERT leaves only this
    // helper, so the test itself goes on to its next line.
    void ClaimAndLand() {
        Do("tap ClaimExchange");
        ASSERT_TRUE(RunUntil([] { return !Player().IsGathering(); }));
        Step(2);
    }

    void ExpectSettled() {
        EXPECT_EQ(Total(Egg), 4);
        EXPECT_EQ(Total(Book), 11);
        EXPECT_EQ(Timer().State(), StationState::Idle);
        EXPECT_FALSE(Find<ExchangerEffects>("Eggs").IsPlaying());
    }

    // Belongs to Eggs even while the player stands at Coins. It is looked up on each call, so it
    // also serves after a reboot.
    const StationTimer& Timer() const { return Find<ResourceBehaviour>("Eggs").Timer(); }
};

TEST(ExchangeAmounts, RoundDownButNeverToAFreeExchange) {
    // Only whole books count as held: 7.9 become 7, and 7 / 2.5 is 2.8, so 2 items for 5. With the
    // fraction kept it would be 3. A price is rounded up: a share of 0.2 of 3 books is 0.6, enough
    // for one item at 0.5, which then costs a whole book.
    const struct {
        float held, share, rate;
        int count, cost;
    } cases[] = {{7.9f, 1, 2.5f, 2, 5}, {2, 1, 2.5f, 0, 0},    {50, 0, 1, 0, 0},
                 {3, 1, 0.5f, 6, 3},    {3, 0.2f, 0.5f, 1, 1}, {0.9f, 1, 0.1f, 0, 0}};
    for (const auto& c : cases) {
        const auto [count, cost] = ExchangeAmounts::For(c.held, c.share, c.rate);
        EXPECT_EQ(std::pair(count, cost), std::pair(c.count, c.cost)) << c.held << " at " << c.rate;
    }
}

TEST_F(Exchanger, TakesThePriceCountsDownAnnouncesAndPaysOut) {
    preparedSave.ResourcesData.SetResource(Book, 21);
    BootWith(Stations);
    // Taken before the payment, because the effects move the pot while the exchange runs and have
    // to put it back.
    const Vec3 potAtRest = Find("Eggs/MainPot").LocalPosition();
    Visit("Eggs");
    EXPECT_FALSE(CanTap("Exchange"));
    Do("tap ExchangeSlider");
    EXPECT_THAT(Texts(), IsSupersetOf({"10", "4"}));
    Do("tap Exchange");
    EXPECT_EQ(Total(Book), 11);

    // Of 20 s, 14.8 are left: the label drops the fraction, the bar stands at 5.2 / 20 = 0.26, and
    // the save holds 15.
    RunFor(5.2);
    EXPECT_THAT(Texts(), Contains("00:14"));
    EXPECT_NEAR(Find<Image>("ExchangePanel/Progress/Fill").FillAmount(), 0.26f, 0.02f);
    EXPECT_EQ(WrittenSave().ResourcesData.ExchangersData.Item(0).TimeLeft, 15);
    EXPECT_TRUE(Find<ExchangerEffects>("Eggs").IsPlaying());
    // Called past the button, with far more than a second to go, the claim must do nothing.
    UIController::Instance()->ClaimExchanger();
    EXPECT_FALSE(Player().IsGathering());

    RunFor(15.5);
    EXPECT_THAT(Texts(), Contains("Exchange ready!"));
    EXPECT_THAT(Find("Eggs/MainPot").LocalPosition(), IsNear(potAtRest));
    ClaimAndLand();
    ExpectSettled();
    RunFor(4);
    EXPECT_THAT(Texts(), Not(Contains("Exchange ready!")));
}

TEST_F(Exchanger, PaysOnceThoughTheGameIsKilledInEveryState) {
    BootAndPay();
    // The time away counts too, so the expected rest is worked out from the moment of payment and
    // not from the time played.
    const LocalTime paidAt = clock->LocalNow();
    CrashAndRebootAfter(8s);
    EXPECT_EQ(Total(Book), 11);
    EXPECT_EQ(Timer().State(), StationState::Counting);
    EXPECT_NEAR(Timer().TimeLeft(), 20 - SecondsSince(paidAt), 1);
    Visit("Eggs");
    EXPECT_TRUE(CanTap("SkipExchange"));

    // It finishes in play, and is left unclaimed for longer than a save takes to come round.
    RunFor(20);
    CrashAndRebootAfter(0s);
    RunFor(0.5);
    EXPECT_THAT(Texts(), Contains("Exchange ready!"));
    RebootAfter(48h);
    Visit("Eggs");
    ClaimAndLand();

    // The written save must already hold both the eggs and the idle station, or a kill here would
    // lose the eggs or let them be claimed again.
    CrashAndRebootAfter(1h);
    ExpectSettled();
    Visit("Eggs");
    EXPECT_TRUE(CanTap("ExchangeSlider"));
}

TEST_F(Exchanger, FinishesWhileClosedAndKeepsItemsThatWereStillFlyingAtTheQuit) {
    BootAndPay();
    RebootAfter(21s);
    Visit("Eggs");
    Do("tap ClaimExchange");
    // Without a flight still under way at the quit, the reboot below would prove nothing.
    ASSERT_TRUE(Player().IsGathering());
    RebootAfter(1min);
    ExpectSettled();
}

TEST_F(Exchanger, AClaimInTheLastSecondEndsTheCountdown) {
    BootAndPay();
    ASSERT_TRUE(RunUntil([] { return CanTap("ClaimExchange"); }, 21));
    ASSERT_EQ(Timer().State(), StationState::Counting);
    ClaimAndLand();
    // Runs past the end of the old count, which would show itself here if the claim had not
    // stopped it.
    RunFor(2);
    ExpectSettled();
}

TEST_F(Exchanger, OnlyAWatchedAdvertisementSkipsAndItPaysWhereverThePlayerIs) {
    ManualMediation& ads = UseManualMediation();
    BootAndPay();
    RunFor(FadeIn);
    Do("tap SkipExchange");
    ads.Close();
    Step(2);
    EXPECT_EQ(Timer().State(), StationState::Counting);

    // Two taps in a row bring up one advertisement. With the one closed before, that makes the two
    // expected in ads.shown.
    Do("tap SkipExchange");
    Do("tap SkipExchange");
    WalkAway();
    ads.WatchToTheEnd();
    // Longer than the whole 20 s, so a count that survived the skip would have run out. The eggs
    // are in without a claim.
    RunFor(25);
    EXPECT_THAT(ads.shown, ElementsAre("AD_REWARDED_EXCHANGER_SKIP", "AD_REWARDED_EXCHANGER_SKIP"));
    ExpectSettled();

    // The old count is not to be had again, and neither is an exchange that cannot be paid.
    Visit("Eggs");
    UIController::Instance()->SkipExchanger();
    UIController::Instance()->ClaimExchanger();
    // Only 11 books are left, so a price of 12 has to be refused.
    UIController::Instance()->Exchange(5, 12);
    RunFor(3);
    EXPECT_EQ(ads.shown.size(), 2u);
    ExpectSettled();
}

TEST_F(Exchanger, ThePanelServesOnlyTheStationThatThePlayerCameToLast) {
    BootAndPay();
    // Halfway between the two the player is in both zones and came to Coins last, so the panel has
    // no skip button for Eggs.
    PutPlayerAt({1.2f, 0, 5.5f});
    RunFor(FadeIn);
    EXPECT_FALSE(CanTap("SkipExchange"));
    Visit("Coins");
    // Another body on the player's layer goes into the zone and out again, which must not pass for
    // the player coming or leaving.
    for (const Vec3& place : {Vec3(2.4f, 0, 5.5f), Vec3(9, 0, 0)}) {
        Find("Stray").SetPosition(place);
        Step(3);
    }
    RunFor(20);
    EXPECT_FALSE(CanTap("ClaimExchange"));

    Do("tap ExchangeSlider");
    Do("tap Exchange");
    // Half of 11 books is 5.5, so 5 coins at 1 book each leave 6. They take 5 s.
    EXPECT_EQ(Total(Book), 6);
    RunFor(6);
    ClaimAndLand();
    EXPECT_EQ(Total(Coin), 5);
    EXPECT_EQ(Total(Egg), 0);
    EXPECT_EQ(Timer().State(), StationState::Claimable);
}

TEST_F(Exchanger, TheOfferFollowsTheStationButStaysOnTheScreenAndOffTheButtons) {
    BootWith(Stations);
    Visit("Eggs");
    RunFor(2);
    // Held by reference to the end of the test: the panel is hidden when the player leaves, and
    // the node is still asked about it.
    const Node& offer = Find("ExchangePanel/Offer");
    const float before = offer.Position().x;
    Find("Eggs/PanelAnchor").SetLocalPosition({3, 2.6f, 0.6f});
    Step(2);
    EXPECT_GT(offer.Position().x, before + 10);

    // An anchor this far out would pull the offer past the right and upper edges if it were simply
    // followed.
    Find("Eggs/PanelAnchor").SetLocalPosition({30, 9, 0});
    Step(2);
    const Rect rect = canvas::ScreenRect(offer).value();
    EXPECT_LE(rect.position.x + rect.size.x, 540);
    EXPECT_LE(rect.position.y + rect.size.y, 960);

    // Far to the left and high up it still leaves the side buttons and the counters uncovered.
    Find("Eggs/PanelAnchor").SetLocalPosition({-30, 9, 0});
    Step(2);
    const Rect left = canvas::ScreenRect(offer).value();
    const Rect settings = canvas::ScreenRect(Find("SettingsButton")).value();
    const Rect counters = canvas::ScreenRect(Find("Resources")).value();
    EXPECT_GE(left.position.x, settings.position.x + settings.size.x);
    EXPECT_LE(left.position.y + left.size.y, counters.position.y);
    WalkAway();
    EXPECT_FALSE(offer.IsLive());
}

} // namespace
} // namespace game
