/*
 * Boots the real game with chosen remote values and, in all but the first test, a mediation ended
 * by hand, then checks when interstitials, rewards and the banner appear and what they leave
 * behind. Remote values are written first, because that restarts the game, and a replaced
 * mediation lasts for one run; then comes the boot. From there a test moves time on and reads the
 * scene, the silence and the list of placements shown. Many waits stop just short of a due moment
 * and then pass it, so that both too early and too late are caught.
 */
#include "engine/canvas/widgets/Joystick.h"
#include "game/ads/AdController.h"
#include "game/ads/AdOwl.h"
#include "game/ads/AdsTest.h"
#include "game/ads/RewardPayment.h"
#include "game/core/foundation/JoystickSystem.h"
#include "game/services/publisher/JVMediation.h"
#include "game/services/publisher/JVRemoteConfig.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto OwlMode = "OwlEnabled: 1, StartInterstitialDelay: 5, InterstitialDelay: 20";
constexpr auto TileMode = "OwlEnabled: 0, InterstitialDelay: 30";

/// Remote values that are there at once, or never.
class ImpatientRemoteValues final : public IRemoteValueSource {
public:
    explicit ImpatientRemoteValues(bool answers) : answers(answers) {}
    DataValue ShippedValues() override { return values; }
    Task<std::optional<DataValue>> Fetch() override {
        // Nothing changes `answers` after construction, so with false this task never completes.
        co_await WaitUntil([this] { return answers; });
        co_return values;
    }

private:
    // Read while the previous source is still installed: this runs inside make_unique, before the
    // assignment to Providers().remoteValues replaces that source. What SetRemote wrote is carried
    // over that way.
    DataValue values = Providers().remoteValues->ShippedValues();
    bool answers;
};

class Ads : public AdsTest {
protected:
    static AdController& Controller() { return *AdController::Instance(); }
    static bool IsOwlOut() { return Scene::FindFirst<AdOwl>() != nullptr; }
    static bool HasJoystick() { return JoystickSystem::Instance()->MainJoystick().IsVisible(); }

    void ExpectNothingLeftBehind() {
        // Gives the owl and the letter time to go and the joystick time to return before they are
        // looked up.
        RunFor(0.3);
        EXPECT_FALSE(IsOwlOut());
        EXPECT_EQ(Scene::Find("Letter"), nullptr);
        EXPECT_TRUE(HasJoystick());
        EXPECT_FALSE(IsSilenced());
    }
};

TEST_F(Ads, TheOwlBringsAnInterstitialAndComesAgainAfterTheDelay) {
    SetRemote(OwlMode);
    Boot("[]");
    // The mediation is ready half a second into the run.
    RunFor(5.3 - Time::Now());
    // Ready at 0.5 s plus a start delay of 5 s makes the owl due at 5.5 s: not yet out at 5.3 s,
    // out by 5.8 s.
    EXPECT_FALSE(IsOwlOut());
    ASSERT_TRUE(RunUntil(IsOwlOut, 0.5));
    ASSERT_TRUE(RunUntil([] { return !HasJoystick(); }, 4));
    // The hidden joystick marks the moment the letter opens. The interstitial follows about 2 s
    // later, so 1.9 s is still too soon and 2.1 s is enough.
    RunFor(1.9);
    EXPECT_FALSE(IsSilenced());
    RunFor(0.2);
    EXPECT_TRUE(IsSilenced());
    WatchAd();
    ExpectNothingLeftBehind();

    // With the 0.3 s spent in the check above this makes 19.3 s since the card was closed, short
    // of the delay of 20 s; one more second passes it.
    RunFor(19);
    EXPECT_FALSE(IsOwlOut());
    EXPECT_TRUE(RunUntil(IsOwlOut, 1));
}

TEST_F(Ads, TheOwlCleansUpAndReturnsWhateverBecomesOfItsInterstitial) {
    SetRemote(OwlMode);
    ManualMediation& mediation = UseManualMediation();
    Boot("[]");
    // The limit of 30 s covers the delay of 20 s between visits and the owl's flight. A failed
    // ASSERT leaves only this lambda, so the test itself runs on.
    const auto awaitLetter = [this] { ASSERT_TRUE(RunUntil([] { return !HasJoystick(); }, 30)); };

    awaitLetter();
    ASSERT_TRUE(RunUntil(IsSilenced));
    mediation.Fail();
    ExpectNothingLeftBehind();

    awaitLetter();
    // The fill goes away while the letter is open, so nothing can be shown when its 2 s are over.
    mediation.hasFill = false;
    RunFor(2.1);
    ExpectNothingLeftBehind();
    mediation.hasFill = true;

    awaitLetter();
    EnterLevel(LevelType::Test);
    ExpectNothingLeftBehind();

    // A rewarded advertisement that got in first keeps its silence.
    awaitLetter();
    Controller().ShowReward([](bool) {}, "Gift");
    // Runs past the moment the letter's own interstitial was due, which must neither show nor end
    // the silence of the reward.
    RunFor(2.5);
    EXPECT_TRUE(IsSilenced());
    mediation.Close();
    ExpectNothingLeftBehind();
    // One "inter" from the first round is all: the rounds without fill, with a level change and
    // with a reward added none.
    EXPECT_THAT(mediation.shown, ElementsAre("inter", "Gift"));
}

TEST_F(Ads, ReadinessCountsBeforeTheControllerExistsAndTheOwlWaitsForALevel) {
    SetRemote("OwlEnabled: 1, StartInterstitialDelay: 0, BannerStartDelay: 0");
    ManualMediation& mediation = UseManualMediation();
    Providers().remoteValues = std::make_unique<ImpatientRemoteValues>(true);
    Boot("[]");
    // Both delays are 0 and both services answer at once, so a signal missed before the controller
    // was there would keep the owl away for good.
    EXPECT_TRUE(RunUntil(IsOwlOut, 0.1));
    EXPECT_TRUE(mediation.isBannerUp);
}

TEST_F(Ads, TheOwlAlsoStartsWhenTheRemoteValuesComeLast) {
    SetRemote(OwlMode);
    UseManualMediation();
    Providers().remoteValues = std::make_unique<ImpatientRemoteValues>(false);
    Boot("[]");
    // The fetch hangs, so both completions are raised by hand, the remote values second. The start
    // delay of 5 s then has to be over within 5.1 s.
    Jolvane::JVMediation::Callbacks().Complete(true);
    Jolvane::JVRemoteConfig::Callbacks().Complete(true);
    EXPECT_TRUE(RunUntil(IsOwlOut, 5.1));
}

TEST_F(Ads, InTileModeAnAssembledTileBringsAnInterstitialAndOnlyAnEarnedRewardPutsItOff) {
    SetRemote(TileMode);
    ManualMediation& mediation = UseManualMediation();
    Boot(R"(
- name: Start
  template: Tile
  with: {id: 0, island: GardenIsland}
  TileBehaviour: {openOnStart: true}
  children: [{template: Opener, position: [0, 0, 4], with: {id: 11, target: North, costs: [{targetCount: 1}]}}]
- {name: North, template: Tile, position: [0, 0, 12], with: {id: 1, island: PavedIsland}})");
    RunFor(31);
    // 31 s is past the InterstitialDelay of 30 s, which therefore does not govern the first
    // interstitial.
    EXPECT_FALSE(Controller().IsInterReady()) << "the first one waits for the designer's delay";
    Controller().SetNextTimeForInter(0);
    Give(GameResourceType::Book, 1);
    PutPlayerAt({0, 0, 4});
    ASSERT_TRUE(RunUntil(IsSilenced, 15));
    mediation.Close();
    EXPECT_FALSE(IsSilenced());

    // At 29 s the request must show nothing. The next 1.1 s bring the total to 30.1 s, and from
    // then on an interstitial is due.
    RunFor(29);
    Controller().TryShowInter();
    RunFor(1.1);
    Controller().ShowReward([](bool) {}, "Skipped");
    mediation.Close();
    EXPECT_TRUE(Controller().IsInterReady());
    Controller().ShowReward([](bool) {}, "Watched");
    mediation.WatchToTheEnd();
    EXPECT_FALSE(Controller().IsInterReady());
    EXPECT_THAT(mediation.shown, ElementsAre("inter", "Skipped", "Watched"));
    EXPECT_FALSE(IsOwlOut());
}

TEST_F(Ads, EveryRewardedResultEndsTheSilenceAndASecondRequestIsIgnored) {
    ManualMediation& mediation = UseManualMediation();
    Boot("[]");
    int ends = 0;
    std::vector<bool> results;
    Controller().OnRewardedEnd.Subscribe(owner, [&] { ++ends; });
    for (const auto finish : {&ManualMediation::WatchToTheEnd, &ManualMediation::Close, &ManualMediation::Fail}) {
        // The second tap comes while the first advertisement is still up. Its callback must be
        // dropped, or `results` would hold six entries and not three.
        for (int tap = 0; tap < 2; ++tap) Controller().ShowReward([&](bool earned) { results.push_back(earned); }, "A");
        EXPECT_TRUE(IsSilenced());
        (mediation.*finish)();
        EXPECT_FALSE(IsSilenced());
    }
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_EQ(ends, 3);
}

TEST_F(Ads, WithAdvertisementsOffARewardIsGivenAtOnce) {
    Define("templates", "Advertising: {AdController: {_adEnabled: false, _adOwl: AdOwl}}");
    ManualMediation& mediation = UseManualMediation();
    // Without fill the reward cannot have come from an advertisement.
    mediation.hasFill = false;
    Boot("[]");
    bool isGiven = false;
    RewardPayment::Pay(Get<ISaveLoadService>(),
                       {.owner = Player(), .noAdsPosition = Vec3(0), .give = [&](PaidWith) { isGiven = true; }});
    EXPECT_TRUE(isGiven);
    EXPECT_FALSE(IsSilenced());
}

TEST_F(Ads, WithoutATicketOrAnAdvertisementANoticeShowsForASecond) {
    UseManualMediation().hasFill = false;
    Boot("[]");
    RewardPayment::Pay(Get<ISaveLoadService>(),
                       {.owner = Player(), .noAdsPosition = Vec3(0), .give = [](PaidWith) { FAIL(); }});
    // The notice is up at 0.4 s and gone at 1.1 s, on either side of its one second.
    RunFor(0.4);
    EXPECT_THAT(Texts(), Contains("NO ADS\n available"));
    RunFor(0.7);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("NO ADS"))));
}

TEST_F(Ads, TheBannerIsRetriedUntilItLoadsOrIsHidden) {
    SetRemote("BannerStartDelay: 2");
    ManualMediation& mediation = UseManualMediation();
    mediation.hasFill = false;
    Boot("[]");
    RunFor(5);
    mediation.hasFill = true;
    EXPECT_TRUE(RunUntil([&] { return mediation.isBannerUp; }, 2.1));

    mediation.hasFill = false;
    // This attempt fails for lack of fill and leaves a retry waiting, which HideBanner has to
    // cancel before the fill returns.
    Controller().TryShowBanner();
    Controller().HideBanner();
    mediation.hasFill = true;
    RunFor(5);
    EXPECT_FALSE(mediation.isBannerUp);
    // Banners are not recorded in `shown`, so it stays empty even though one was up.
    EXPECT_THAT(mediation.shown, IsEmpty());
}

} // namespace
} // namespace game
