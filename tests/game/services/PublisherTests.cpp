#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/widgets/Button.h"
#include "game/services/Services.h"
#include "game/services/ServicesTest.h"
#include "game/services/publisher/JVMediation.h"
#include "game/services/publisher/JVModuleSettings.h"
#include "game/services/publisher/JVRemoteConfig.h"
#include "game/services/publisher/JVRemoteConfigModule.h"
#include "game/services/publisher/JVServicesDependencyChecker.h"
#include "support/Picture.h"

namespace game {
namespace {

using namespace Jolvane;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using RemoteValues = ServicesTest;

TEST_F(RemoteValues, AreShippedOverriddenOneByOneAndConverted) {
    RestartWith(R"(remote: {PotionTime: "7", point: "1.5", comma: "1 000,5", one: "1", zero: 0, word: yes please})");
    EXPECT_EQ(JVRemoteConfig::GetIntValue("PotionTime"), 7);
    EXPECT_EQ(JVRemoteConfig::GetFloat("TileOpenerCostMultiplier"), 1);
    EXPECT_TRUE(JVRemoteConfig::GetBooleanValue("FacultySelectionStandStatus"));
    EXPECT_EQ(JVRemoteConfig::GetFloat("point"), 1.5f);
    EXPECT_EQ(JVRemoteConfig::GetDoubleValue("comma"), 1000.5);
    EXPECT_TRUE(JVRemoteConfig::GetBooleanValue("one"));
    EXPECT_FALSE(JVRemoteConfig::GetBooleanValue("zero"));

    JVRemoteConfig::AddDefaultValue("word", "other");
    JVRemoteConfig::AddDefaultValue("novel", 2.5);
    EXPECT_EQ(JVRemoteConfig::GetStringValue("word"), "yes please");
    EXPECT_EQ(JVRemoteConfig::GetDoubleValue("novel"), 2.5);
    EXPECT_EQ(JVMainSettings::Instance().GameName, "Wandisle");
}

TEST_F(RemoteValues, FailWithAnErrorAndAFixedResult) {
    RestartWith("remote: {word: abc, huge: 1e30}");
    EXPECT_EQ(JVRemoteConfig::GetIntValue("word"), -1);
    EXPECT_EQ(JVRemoteConfig::GetIntValue("huge"), -1);
    EXPECT_EQ(JVRemoteConfig::GetFloat("absent"), -1);
    EXPECT_FALSE(JVRemoteConfig::GetBooleanValue("word"));

    JVRemoteConfigModule::Instance()->GetNode().Destroy();
    Step();
    EXPECT_EQ(JVRemoteConfig::GetIntValue("PotionTime"), -1);
    for (const char* text : {"abc", "huge", "absent", "true or false", "PotionTime"}) ExpectError(text);
}

class Publisher : public ServicesTest {
protected:
    /// Starts the services over a screen that is one big button of the game's.
    void StartWith(const std::string& settings) {
        RestartWith(settings);
        StartServices();
        Load("[{name: Game, Canvas: {}, Button: {}}]");
        Find<Button>("Game").OnClicked.Subscribe(owner, [this] { ++gameTaps; });
        RunWithQuickAnswers(2);
    }

    Callback<void(bool)> Result() {
        return [this](bool result) { results.push_back(result); };
    }

    int gameTaps = 0;
    std::vector<bool> results;
};

TEST_F(Publisher, ModulesFinishOnceInOrderAndAfterEvenASlowBoot) {
    StartServices();
    Step(10, 2.0);
    std::string heard;
    JVRemoteConfig::Callbacks().OnInitialized.Subscribe(owner, [&](bool ok) { heard += ok ? "R" : "r"; });
    JVMediation::Callbacks().OnInitialized.Subscribe(owner, [&](bool ok) { heard += ok ? "M" : "m"; });
    JVServicesDependencyChecker::Instance().OnDependencyResolved.Subscribe(owner, [&] { heard += "D"; });
    RunFor(5);
    EXPECT_EQ(heard, "DRM");
    EXPECT_EQ(CountLogged("nternet connection"), 0);
}

TEST_F(Publisher, InterstitialHoldsTheGameUntilItsCountdownEndsAndItIsClosed) {
    StartWith("");
    std::string closedAt;
    JVMediation::Callbacks().OnInterstitialClosed.Subscribe(owner,
                                                            [&](const JVAdInfo& ad) { closedAt = ad.Placement; });
    Time::SetScale(2);
    JVMediation::ShowInterstitial("inter", Result());
    RunFor(1.2);
    EXPECT_THAT(canvas::VisibleTexts(), testing::IsSupersetOf({"PLACEHOLDER", "2"}));
    EXPECT_GT(Picture().Count(ReadContent<Color>("serviceAccent")), 1000);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(JVMediation::IsRewardedReady());

    Tap(Vec2{10, 10});
    Tap("CloseAd");
    EXPECT_THAT(results, IsEmpty());
    RunFor(2);
    Tap("CloseAd");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(closedAt, "inter");
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(gameTaps, 0);
    EXPECT_THAT(Names("SendEvent"), testing::IsSupersetOf({"int_loaded", "int_shown", "int_paid"}));

    Tap(Vec2{10, 10});
    EXPECT_EQ(gameTaps, 1);
    EXPECT_TRUE(RunUntil(JVMediation::IsInterstitialReady, 1));
}

TEST_F(Publisher, RewardIsEarnedOnlyByWatchingToTheEnd) {
    StartWith("");
    for (const double seconds : {4.5, 5.1}) {
        ASSERT_TRUE(RunUntil(JVMediation::IsRewardedReady, 1));
        JVMediation::ShowRewarded(Result(), "Perk");
        RunFor(seconds);
        Tap("CloseAd");
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(Records("rew_shown").size(), 1u);
}

TEST_F(Publisher, BannerCoversOnlyItsStripAndOutlivesTheScene) {
    StartWith("");
    JVMediation::ShowBanner("default");
    Tap(Vec2{200, 20});
    EXPECT_EQ(gameTaps, 0);
    Tap(Vec2{200, 200});
    EXPECT_EQ(gameTaps, 1);

    JVMediation::HideBanner();
    EXPECT_THAT(canvas::VisibleTexts(), IsEmpty());
    JVMediation::ShowBanner("default");
    Load("[{name: Other}]");
    EXPECT_THAT(canvas::VisibleTexts(), Contains("Placeholder advertisement"));
    Tap("CloseBanner");
    EXPECT_THAT(canvas::VisibleTexts(), IsEmpty());
    EXPECT_EQ(Records("banner_paid").size(), 1u);
}

TEST_F(Publisher, WithoutFillNothingShowsUntilTheDebuggerSwitchesItOn) {
    StartWith("ads: {fill: false}");
    JVMediation::ShowRewarded(Result(), "Perk");
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Records("rew_not_loaded").size(), 1u);

    JVMediation::ShowDebugger();
    EXPECT_THAT(canvas::VisibleTexts(), Contains("No fill").Times(3));
    Tap("SwitchFill");
    RunFor(1);
    Tap("ShowBanner");
    EXPECT_THAT(Picture().At({5, 5}), IsColor(ReadContent<Color>("serviceCard"))) << "the debugger hides the banner";
    Tap("CloseAdDebugger");
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("Placeholder advertisement", "×"));
    EXPECT_TRUE(JVMediation::IsRewardedReady());
}

TEST_F(Publisher, NoInternetNoticeFollowsTheConnectionButOnlyWhenSwitchedOn) {
    const std::string address = "connectivityUrl: " + server.Url() + "\n";
    server.Answer(503);
    StartWith(address);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(canvas::VisibleTexts(), IsEmpty());

    StartWith(address + "remote: {JVNoInternetPopup: true, CheckInternetDelayWhenNotConnected: 5}");
    EXPECT_THAT(canvas::VisibleTexts(), Contains("No connection"));
    Tap("RetryConnection");
    RunWithQuickAnswers(0.1);
    server.Answer(200);
    RunWithQuickAnswers(5);
    EXPECT_THAT(canvas::VisibleTexts(), IsEmpty());

    server.Answer(503);
    RunWithQuickAnswers(55);
    EXPECT_THAT(canvas::VisibleTexts(), IsEmpty());
    RunWithQuickAnswers(5);
    server.Answer(200);
    Tap("RetryConnection");
    RunWithQuickAnswers(0.1);
    EXPECT_THAT(Names("SendDesignEvent"),
                ElementsAre("NoInternetPopupDisplayed", "NoInternetPopupDisabledManually: False",
                            "NoInternetPopupDisplayed", "NoInternetPopupDisabledManually: True"));
}

} // namespace
} // namespace game
