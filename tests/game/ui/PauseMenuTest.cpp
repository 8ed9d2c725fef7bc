/*
 * Works the settings window by touch and compares three things that must agree: the value stored
 * in the save, the state in force in the mixer, the vibration and the quality controller, and what
 * the window shows. Entering the level again or rebooting makes the scene start from stored
 * values, which shows whether a setting lasts. The last test is about the hold the open window has
 * on the player and the banner, and how it gets along with other holds.
 */
#include "engine/audio/Mixer.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/ads/AdController.h"
#include "game/core/foundation/Taptic.h"
#include "game/core/quality/AdaptivePerformanceController.h"
#include "game/player/movement/PlayerMovement.h"
#include "game/services/publisher/JVMediation.h"
#include "game/ui/menu/PauseMenuUI.h"
#include "game/ui/panels/PopUpUI.h"
#include "support/PlayTest.h"
#include "support/SoundRecorder.h"

namespace game {
namespace {

class PauseMenu : public PlayTest {
protected:
    // Needs a loaded scene that has the menu. It is looked up at each call, so no reference is
    // kept over a change of level.
    static PauseMenuUI& Menu() { return *Scene::FindAll<PauseMenuUI>().front(); }
    static SettingsData& Settings() { return Save().SettingsData; }
    static bool Moves() { return Player().PlayerMovement().IsEnabled(); }
    void Open() {
        Do("tap SettingsButton");
        RunFor(0.5);
    }
};

TEST_F(PauseMenu, TheSavedSoundAndVibrationAreInForceFromTheStartAndTheTicksTellThem) {
    Boot("[]");
    // The order covers a start with both off, switching on, and switching off again after they
    // were on.
    for (const bool on : {false, true, false}) {
        Settings().SoundEnabled.SetValue(on);
        Settings().VibrationEnabled.SetValue(on);
        // The level is entered after the values are stored, so the new scene has to put them in
        // force by itself.
        EnterLevel(LevelType::Test);
        EXPECT_EQ(Global<Mixer>().IsMuted(), !on);
        EXPECT_EQ(Global<Mixer>().ListenerVolume(), on ? 1 : 0);
        EXPECT_EQ(Taptic::TapticOn(), on);
        EXPECT_EQ(Find("Sound/Check/Tick").IsActive(), on);
        EXPECT_EQ(Find("Vibration/Check/Tick").IsActive(), on);
    }
}

TEST_F(PauseMenu, SoundSwitchedOffByTouchStaysSilentAfterARestart) {
    Boot("[]");
    Open();
    Do("tap Sound");
    Do("tap Vibration");
    EXPECT_FALSE(Settings().SoundEnabled.Value());
    EXPECT_FALSE(Taptic::TapticOn());
    EXPECT_FALSE(Find("Sound/Check/Tick").IsActive());
    Do("tap CloseSettings");
    RunFor(0.5);
    Save().SettingsData.QualitySettings.SetValue(1);
    // Forced out before the reboot, so the result does not hang on when a save would otherwise be
    // written.
    Get<ISaveLoadService>().ForceSave();

    Reboot();
    SoundRecorder recorder;
    Do("stick 0 1 1");
    // The steps are still played, so a peak of 0 means they are muted and not that nothing made a
    // sound.
    EXPECT_GE(recorder.PlayCount("Footstep"), 2);
    EXPECT_EQ(recorder.Take().Peak(), 0);
    EXPECT_FALSE(Find("Sound/Check/Tick").IsActive());
    EXPECT_FALSE(Taptic::TapticOn());

    Open();
    Do("tap Sound");
    Do("tap CloseSettings");
    RunFor(0.5);
    Do("stick 0 -1 1");
    EXPECT_GT(recorder.Take().Peak(), 0);
}

TEST_F(PauseMenu, ArrowsStepThroughTheLevelsWithoutWrappingAndAHandChosenLevelOutlastsTheLevel) {
    struct Case {
        int stored;
        const char* arrow;
        int expected;
    };
    // Covers both ends, 0 and 3, where the arrow must not wrap round, and steps next to them.
    const Case cases[] = {{0, "Lower", 0},  {1, "Lower", 0},  {3, "Lower", 2},
                          {3, "Higher", 3}, {2, "Higher", 3}, {0, "Higher", 1}};
    Boot("[]");
    for (const Case& c : cases) {
        Settings().QualitySettings.SetValue(c.stored);
        // Switched on again for each case, because an arrow that moves the level switches it off.
        Settings().AutoQualitySettings.SetValue(true);
        EnterLevel(LevelType::Test);
        Open();
        Do(std::string("tap ") + c.arrow);
        RunFor(0.3);
        // At either end the arrow does nothing, and the automatic choice stays.
        const bool moved = c.stored != c.expected;
        EXPECT_EQ(Settings().QualitySettings.Value(), c.expected) << c.stored << " " << c.arrow;
        // The level chosen is the one the picture is drawn at.
        EXPECT_EQ(AdaptivePerformanceController::Instance()->CurrentLevel(), c.expected) << c.stored << " " << c.arrow;
        EXPECT_EQ(Settings().AutoQualitySettings.Value(), !moved);
        EXPECT_EQ(Find("Auto/Check/Tick").IsActive(), !moved);
        // Each level fills a quarter of the bar: level 0 shows 0.25, level 2 shows 0.75 and level
        // 3 a full bar.
        EXPECT_NEAR(Find<Image>("QualityBar").FillAmount(), (c.expected + 1) * 0.25f, 0.01f);
    }
    // The last case left level 1 with the automatic choice off, and both must survive a new start
    // of the level.
    EnterLevel(LevelType::Test);
    EXPECT_FALSE(Settings().AutoQualitySettings.Value());
    EXPECT_FALSE(Find("Auto/Check/Tick").IsActive());
    EXPECT_TRUE(Find("Low").IsActive());
    EXPECT_FALSE(Find("High").IsActive());

    Open();
    Do("tap Auto");
    RunFor(0.3);
    EXPECT_TRUE(Settings().AutoQualitySettings.Value());
    // Switching to automatic moves the level from 1 to 2, and switching it off again leaves it at
    // 2.
    EXPECT_EQ(Settings().QualitySettings.Value(), 2);
    EXPECT_TRUE(Find("Auto/Check/Tick").IsActive());
    Do("tap Auto");
    EXPECT_FALSE(Settings().AutoQualitySettings.Value());
    EXPECT_EQ(Settings().QualitySettings.Value(), 2);
}

TEST_F(PauseMenu, AutoSwitchedOnByTouchStepsTheQualityWithTheFrameRateAndOffByTouchHoldsMedium) {
    preparedSave.SettingsData.AutoQualitySettings.SetValue(false);
    preparedSave.SettingsData.QualitySettings.SetValue(1);
    Boot("[]");
    // Turns a time into whole frames of equal length: 5.2 s at 20 frames per second is 104 steps
    // of 0.05 s.
    const auto runAt = [&](int fps, double seconds) { Step(static_cast<int>(seconds * fps), 1.0 / fps); };
    const auto level = [] { return AdaptivePerformanceController::Instance()->CurrentLevel(); };
    // With the automatic choice off, even half a minute of slow frames must not change the level.
    runAt(20, 30);
    EXPECT_EQ(level(), 1);

    Open();
    Do("tap Auto");
    Do("tap CloseSettings");
    EXPECT_TRUE(Settings().AutoQualitySettings.Value());
    // The menu shows medium, and the controller starts from it.
    EXPECT_EQ(level(), 2);
    // Slow frames take the level down one at a time: from 2 to 1 within 5.2 s, then to 0 within
    // another 10.2 s.
    runAt(20, 5.2);
    EXPECT_EQ(level(), 1);
    runAt(20, 10.2);
    EXPECT_EQ(level(), 0);
    // The level reached automatically is stored as well, not just applied.
    EXPECT_EQ(Settings().QualitySettings.Value(), 0);

    // Opened again, the menu shows the level reached, which is where the arrows step from.
    Open();
    EXPECT_TRUE(Find("VeryLow").IsActive());
    EXPECT_FALSE(Find("Medium").IsActive());
    EXPECT_NEAR(Find<Image>("QualityBar").FillAmount(), 0.25f, 0.01f);
    Do("tap Auto");
    Do("tap CloseSettings");
    EXPECT_FALSE(Settings().AutoQualitySettings.Value());
    EXPECT_EQ(level(), 2);
    // Long enough for several steps down if the controller were still choosing.
    runAt(20, 40);
    EXPECT_EQ(level(), 2);
}

TEST_F(PauseMenu, ClosingGivesBackOnlyTheHoldItTookAndReopeningCancelsTheFade) {
    Boot("[]");
    // The banner has to be ready before it is asked for, or there would be nothing for the menu to
    // hide.
    ASSERT_TRUE(RunUntil([] { return Jolvane::JVMediation::IsBannerReady(); }));
    AdController::Instance()->TryShowBanner();
    const auto bannerUp = [this] { return Find("PlaceholderBannerAd").IsActive(); };
    ASSERT_TRUE(bannerUp());
    Open();
    EXPECT_FALSE(Moves());
    EXPECT_FALSE(bannerUp());
    Do("tap CloseSettings");
    // The player and the banner come back soon after the press, without the wait of 0.5 s that the
    // tests otherwise give the window to close.
    RunFor(0.1);
    EXPECT_TRUE(Moves());
    EXPECT_TRUE(bannerUp());
    Menu().Show();
    // Longer than a fade takes, so a fade left over from the close would have hidden the window by
    // now.
    RunFor(1);
    EXPECT_TRUE(Find("SettingsWindow").IsActive());
    EXPECT_EQ(Find<CanvasGroup>("SettingsWindow").Alpha(), 1);
    EXPECT_FALSE(Moves());
    Do("tap CloseSettings");
    RunFor(0.5);
    EXPECT_FALSE(Find("SettingsWindow").IsActive());
    EXPECT_TRUE(Moves());

    // A story step has taken control, and a window holds the player too: neither is given back by the menu.
    Player().SetIsControllEnabled(false);
    Open();
    Do("tap CloseSettings");
    RunFor(0.5);
    EXPECT_FALSE(Moves());
    // Control is given back before the other hold is taken, so from here that hold alone is what
    // stops the player.
    Player().SetIsControllEnabled(true);
    PopUpUI::HoldPlayer(Player(), Player(), true);
    Open();
    Do("tap CloseSettings");
    RunFor(0.5);
    EXPECT_FALSE(Moves());
    PopUpUI::HoldPlayer(Player(), Player(), false);
    // Moving again once the last hold is dropped also shows that the menu has left none of its own
    // behind.
    EXPECT_TRUE(Moves());
}

} // namespace
} // namespace game
