/*
 * Exercises the HUD: resource counters, pick-up texts, panels and pop-ups, banners, the notice
 * about failed saves and a few animated elements. A test boots a small set of nodes or the test
 * level, triggers an event, advances time and compares the visible texts or a node's scale,
 * position and alpha. Many elements fade or expire, so the length of each wait matters as much as
 * the check after it. One test changes limits of the whole process and has to undo them before it
 * can fail.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "game/core/foundation/MenuUI.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/feedback/TextVFX.h"
#include "game/ui/banners/NewLocationUI.h"
#include "game/ui/banners/TileProgressionUI.h"
#include "game/ui/hud/ChainTextPopUp.h"
#include "game/ui/hud/ResourceItemUI.h"
#include "game/ui/panels/AnimatedPanelsScreenUI.h"
#include "game/ui/panels/PopUpUI.h"
#include "game/ui/panels/UIFlicker.h"
#include "game/world/resources/IGameResourceDropService.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using enum GameResourceType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Hud : public PlayTest {
protected:
    /// The counters that show, from the top.
    static std::vector<std::string> Counters() {
        std::vector<std::string> counts;
        // Each row needs a Text below it, which is read without a check.
        for (const auto& row : Scene::FindAll<ResourceItemUI>())
            counts.push_back(row->GetNode().GetComponentInChildren<Text>()->GetText());
        return counts;
    }
};

TEST_F(Hud, ShowsTheSavedTotalsAndThenTheThreeThatChangedLast) {
    preparedSave.ResourcesData.SetResource(Bone, 1500);
    preparedSave.ResourcesData.SetResource(Egg, 0.7f);
    Boot("[]");
    // Only the Bone row shows: 1500 is shortened to 1.5K, and an Egg total of 0.7, less than one
    // whole piece, gets no row.
    EXPECT_THAT(Counters(), ElementsAre("1.5K"));

    Give(Book, 2);
    Give(Bean, 3);
    Give(Wing, 4);
    // The latest change is on top, and the third new kind pushes Bone out. Counts below a thousand
    // end in a space where the K would stand.
    EXPECT_THAT(Counters(), ElementsAre("4 ", "3 ", "2 "));
    Give(Bone, 100);
    ASSERT_TRUE(PlayerResourcesHolder::Instance()->TrySpend(Wing, 4));
    // Bone returns on top as 1.6K and pushes out Book, the oldest. Spending all 4 Wings removes
    // their row, and Book does not come back to fill the gap.
    EXPECT_THAT(Counters(), ElementsAre("1.6K", "3 "));
}

TEST_F(Hud, PickUpsOfAKindAreShownAsOneAmountWithAGoldenExtraForThePerk) {
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::ExtraDrop, 0.3f);
    preparedSave.ResourcesData.SetResource(Bean, 12.8f);
    Boot("[]");
    Get<IGameResourceDropService>().SpawnItemsInPlayer({Book, 10}, {});
    Get<IGameResourceDropService>().SpawnItemsInPlayer({Bean, 4}, {});
    RunFor(0.3);
    // Ten Books make a single text with the amount, not ten texts.
    EXPECT_THAT(Texts(), Contains("+10").Times(1));
    EXPECT_THAT(Texts(), Contains("+4").Times(2));
    RunFor(1);
    EXPECT_THAT(Texts(), Not(Contains("+10")));
}

TEST_F(Hud, ShowingAPanelCancelsTheFadeThatWouldHideIt) {
    Boot(R"(
- name: Screen
  Canvas: {}
  CanvasGroup: {}
  AnimatedPanelsScreenUI: {content: Body, hideOnInit: true, panels: [{elementTransform: First}, {elementTransform: Second}]}
  children: [{name: Body, children: [{name: First}, {name: Second}]}]
- name: Window
  Canvas: {sortOrder: 5}
  CanvasGroup: {}
  PopUpUI: {group: ., exitButton: Exit, isAutoInit: true}
  children: [{name: Exit, template: Button, with: {text: Close}}])");
    auto& screen = Find<AnimatedPanelsScreenUI>("Screen");
    screen.Show();
    // Hide is followed by Show after only 0.3 seconds. If the hide were left to finish, it would
    // switch off the body under the panels that are just appearing.
    screen.Hide();
    RunFor(0.3);
    screen.Show();
    RunFor(0.35);
    EXPECT_GT(Find("First").LocalScale().x, 0.5f);
    // Panels grow one after another: the first is past half size before the second has begun.
    EXPECT_EQ(Find("Second").LocalScale().x, 0);
    RunFor(1);
    EXPECT_TRUE(Find("Screen/Body").IsLive());
    EXPECT_EQ(Find("Second").LocalScale().x, 1);

    auto& window = Find<PopUpUI>("Window");
    window.Show();
    EXPECT_TRUE(PopUpUI::IsAnyPopUpShowedStatic());
    RunFor(0.8);
    Do("tap Exit");
    // The shared flag drops with the tap itself, not when the window has finished closing. Showing
    // it again at once must outlive that closing, so its button text is still there a second
    // later.
    EXPECT_FALSE(PopUpUI::IsAnyPopUpShowedStatic());
    window.Show();
    RunFor(1);
    EXPECT_THAT(Texts(), Contains("Close"));
}

TEST_F(Hud, ALocationIsAnnouncedWhenNewOrAfterAQuietMinuteButNotBeforeTheGoalIsKnown) {
    Boot(LevelType::Test);
    // Enters a location, looks for its name after one second and lets 24 more pass, so successive
    // calls are 25 seconds apart.
    const auto isAnnounced = [&](const char* name) {
        const auto location = Asset<LocationData>::Load(name);
        Find<NewLocationUI>("LocationBanner").OnEnteredNewLocation(location);
        RunFor(1);
        const bool isShown = std::ranges::count(Texts(), location->LocationName()) > 0;
        RunFor(24);
        return isShown;
    };
    EXPECT_FALSE(isAnnounced("Workshop"));
    Save().QuestsData.MainGoalTutorialCompleted.SetValue(true);
    // The refused attempt before did not count as an announcement, so the Workshop is still new.
    EXPECT_TRUE(isAnnounced("Workshop"));
    EXPECT_TRUE(isAnnounced("Courtyard"));
    // The minute fits a count from the last banner, whichever place it named. Courtyard's came at
    // 50 seconds, so the Workshop is refused at 75 and 100 (25 and 50 later) and announced at 125
    // (75 later).
    EXPECT_FALSE(isAnnounced("Workshop"));
    EXPECT_FALSE(isAnnounced("Workshop"));
    EXPECT_TRUE(isAnnounced("Workshop"));
}

TEST_F(Hud, BannersNoticesAndBubblesComeAndGo) {
    Define("banners", "TestBanner: {_spellText: Sparks}");
    Boot("- {template: Signpost, position: [9, 0, 0], with: {text: Mind the édge.}}");
    MenuUI::Instance()->TileProgressionUI().OnUpgradedLevel(Asset<NewLevelText>::Load("TestBanner"));
    TextVFX::Instance()->NoADAvailable();
    RunFor(0.3);
    // A second request while the first notice is up must not add another copy.
    TextVFX::Instance()->NoADAvailable();
    RunFor(0.2);
    EXPECT_THAT(Texts(), Contains("No ADS Available").Times(1));

    PutPlayerAt({8, 0, 0});
    RunFor(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"NEW SPELL UNLOCKED", "Sparks", "Mind the édge."}));
    // The player stays beside the sign, so its bubble has to end by time and not by distance.
    RunFor(3.7);
    EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("Sparks", "No ADS Available", "Mind the édge."))));
}

TEST_F(Hud, ProgressThatCannotBeSavedIsToldOnceUntilItCanAgain) {
    Boot("[]");
    RunFor(1);
    // A limit on file sizes fails the writes as a full disk does, root or not.
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit drops, to 100 bytes. The hard limit is kept, because an unprivileged
    // process could not raise it again afterwards.
    const rlimit tight{100, original.rlim_max};
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with the "File too
    // large" error that the notice quotes.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Give(Book, 2);
    Get<ISaveLoadService>().ForceSave();
    const bool failed = !Global<Preferences>().Flush();
    RunFor(1);
    Give(Book, 2);
    Get<ISaveLoadService>().ForceSave();
    RunFor(1);
    const std::vector<std::string> told = Texts();
    RunFor(8);
    const std::vector<std::string> later = Texts();
    // Restored before any assertion, since a failed ASSERT returns at once and would leave the
    // limit on every later write of the process. The limit goes first: with the old handler back
    // and the limit still tight, a write could end the run.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);

    ASSERT_TRUE(failed);
    // Both saves happened under the limit, yet the notice appears once.
    EXPECT_THAT(told, Contains(testing::StartsWith("Progress cannot be saved: File too large.")).Times(1));
    EXPECT_THAT(later, Not(Contains(testing::StartsWith("Progress cannot be saved"))));
    EXPECT_TRUE(Global<Preferences>().Flush());
}

TEST_F(Hud, EachPressOfPShowsTheNextTextAndAfterTheLastNone) {
    Boot(R"(
- name: Slides
  Canvas: {}
  ChainTextPopUp: {_text: Line, _messages: [Welcome, Goodbye]}
  children: [{name: Line, template: Label, with: {text: Unseen}}])");
    std::vector<bool> shown;
    std::vector<std::string> said;
    for (int press = 0; press < 4; ++press) {
        Input::QueueKey(CharacterKey('p'));
        RunFor(0.6);
        shown.push_back(Find("Slides/Line").IsActive());
        said.push_back(Find<Text>("Slides/Line").GetText());
    }
    // Two messages take two presses, the third hides the line and the fourth does not start over.
    // The hidden line keeps its last text.
    EXPECT_THAT(shown, ElementsAre(true, true, false, false));
    EXPECT_THAT(said, ElementsAre("Welcome", "Goodbye", "Goodbye", "Goodbye"));
    EXPECT_FLOAT_EQ(Find("Slides/Line").LocalScale().x, 1);
}

TEST_F(Hud, AShineSweepsAfterItsFirstDelayAndAgainAfterEachPause) {
    Boot(R"(
- name: Button
  Canvas: {}
  UIFlicker: {isAutoStart: false, flickHolder: Shine, flickImage: [Shine/Gleam], flickDelay: [2, 2]}
  children: [{name: Shine, children: [{name: Gleam, Image: {}}]}])");
    auto& flicker = Find<UIFlicker>("Button");
    const Node& shine = Find("Button/Shine");
    const auto& gleam = Find<Image>("Button/Shine/Gleam");
    flicker.StartFlicker();
    // Just short of the two-second delay, nothing shines yet.
    RunFor(1.9);
    EXPECT_EQ(gleam.Alpha(), 0);
    RunFor(0.35);
    // At 2.25 seconds the sweep is a quarter done. The values fit a run from -250 to 250 in one
    // second: -250 + 0.25 * 500 = -125.
    EXPECT_NEAR(shine.LocalPosition().x, -125, 25);
    RunFor(1.25);
    EXPECT_FLOAT_EQ(shine.LocalPosition().x, 250);
    EXPECT_FLOAT_EQ(gleam.Alpha(), 0.8f);
    // Each round is the sweep and a pause of five seconds.
    RunFor(4.75);
    // Now 8.25 seconds in, exactly one round of 1 + 5 after the first reading, so the shine is at
    // the same place again.
    EXPECT_NEAR(shine.LocalPosition().x, -125, 25);

    flicker.StopFlicker();
    EXPECT_FALSE(flicker.IsFlicking());
    // Between sweeps the gleam rests at 0.8, so stopping has to clear it explicitly.
    EXPECT_EQ(gleam.Alpha(), 0);
}

} // namespace
} // namespace game
