/*
 * Runs the booted game at chosen frame rates and checks how the quality level follows. The
 * controller measures in windows of time and moves the level at a window's end; the level shows in
 * the renderer, in the saved settings and in the controller itself. The tests turn the automatic
 * stepping on only after booting, because the first window begins then, and they look shortly
 * before and after the moment a window should end.
 */
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdController.h"
#include "game/core/quality/AdaptivePerformanceController.h"
#include "support/GameTest.h"

namespace game {
namespace {

class AdaptiveQuality : public GameTest {
protected:
    /// Boots with the automatic stepping off, so that a test starts its measuring windows when it likes.
    void BootAt(int level) {
        // Both values go into the prepared save before Boot(), so that the game already starts at
        // this level and with no window running.
        preparedSave.SettingsData.AutoQualitySettings.SetValue(false);
        preparedSave.SettingsData.QualitySettings.SetValue(level);
        Boot("[]");
    }
    static SettingsData& Settings() { return Save().SettingsData; }
    static AdaptivePerformanceController& Controller() { return *AdaptivePerformanceController::Instance(); }
    /// Runs this many seconds at a steady frame rate.
    void RunAt(int fps, double seconds) { Step(static_cast<int>(seconds * fps), 1.0 / fps); }
};

TEST_F(AdaptiveQuality, StepsOnePresetAtATimeInGrowingWindows) {
    struct Case {
        int fps;
        int afterFirstWindow;
        int afterSecondWindow;
    };
    bool booted = false;
    for (const Case& c : {Case{60, 2, 3}, Case{20, 0, 0}, Case{40, 1, 1}}) {
        SCOPED_TRACE(c.fps);
        if (!booted)
            BootAt(1);
        else {
            // Later rounds change the running save instead of the prepared one, since Reboot()
            // carries the saved settings over into the next start.
            Settings().AutoQualitySettings.SetValue(false);
            Settings().QualitySettings.SetValue(1);
            Reboot();
        }
        booted = true;
        std::vector<int> raised;
        AdaptivePerformanceController::OnQualityChangeEvent().Subscribe(Controller(),
                                                                        [&](int level) { raised.push_back(level); });
        // The listener is in place before this line starts the first window, so that it hears the
        // first step too.
        Settings().AutoQualitySettings.SetValue(true);
        RunAt(c.fps, 4.8);
        EXPECT_EQ(Renderer::QualityLevel(), 1);
        RunAt(c.fps, 0.4);
        EXPECT_EQ(Renderer::QualityLevel(), c.afterFirstWindow);
        EXPECT_EQ(Settings().QualitySettings.Value(), c.afterFirstWindow);
        RunAt(c.fps, 9.6);
        EXPECT_EQ(Renderer::QualityLevel(), c.afterFirstWindow);
        RunAt(c.fps, 0.4);
        EXPECT_EQ(Renderer::QualityLevel(), c.afterSecondWindow);
        EXPECT_EQ(Controller().CurrentLevel(), c.afterSecondWindow);
        EXPECT_NEAR(Controller().AverageFPS(), static_cast<float>(c.fps), 0.5f);
        // Nothing lies beyond the ends.
        RunAt(c.fps, 20.2);
        EXPECT_EQ(Renderer::QualityLevel(), c.afterSecondWindow);
        EXPECT_EQ(Settings().QualitySettings.Value(), c.afterSecondWindow);
        // One event for each step and none for a window without one: from 1 to 3 makes two, from 1
        // to 0 one, and staying at 1 none.
        EXPECT_EQ(static_cast<int>(raised.size()), std::abs(c.afterSecondWindow - 1));
        Reboot();
        EXPECT_EQ(Renderer::QualityLevel(), c.afterSecondWindow);
    }
}

// An empty checkFPSPause must stop the loading with an error that names the field. The text is put
// together outside the checked call, so only Load() can throw there.
TEST_F(AdaptiveQuality, ALevelWithoutAMeasuringWindowIsAFaultOfItsContent) {
    const std::string presets = "{qualityLevel: 1, screenResolutionPercent: 1}";
    const std::string controller = fmt::format(
        "[{{AdaptivePerformanceController: {{targetFPS: 60, highQualityPreset: {0}, mediumQualityPreset: {0}, "
        "lowQualityPreset: {0}, ultraLowQualityPreset: {0}, checkFPSPause: []}}}}]",
        presets);
    EXPECT_THAT([&] { Load(controller); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("checkFPSPause")));
}

TEST_F(AdaptiveQuality, AWindowSpentUnderAnAdvertisementChangesNothing) {
    BootAt(1);
    // The advertisement begins before the stepping is switched on, so the first window has not a
    // single frame to count and its average is not a number. At 20 a second it would otherwise
    // have stepped down. Once the advertisement is over, the next window does so.
    AdController::Instance()->OnInterstitialStart.Raise();
    Settings().AutoQualitySettings.SetValue(true);
    RunAt(20, 5.2);
    EXPECT_EQ(Renderer::QualityLevel(), 1);
    EXPECT_TRUE(std::isnan(Controller().AverageFPS()));
    AdController::Instance()->OnInterstitialEnd.Raise();
    RunAt(20, 10.2);
    EXPECT_EQ(Renderer::QualityLevel(), 0);
}

TEST_F(AdaptiveQuality, FramesWhileTheGameStandsStillAreNotCounted) {
    BootAt(1);
    Settings().AutoQualitySettings.SetValue(true);
    RunAt(60, 2);
    // A pause at a time scale of 0 with slow frames: they neither end the window nor pull its average down.
    Time::SetScale(0);
    // These frames last 10 s, twice the window. Counted together with the 120 before them they
    // would make 220 frames in 12 s, about 18 a second, and the level would fall instead of rise.
    Step(100, 0.1);
    Time::SetScale(1);
    RunAt(60, 3.2);
    EXPECT_NEAR(Controller().AverageFPS(), 60, 0.5f);
    EXPECT_EQ(Renderer::QualityLevel(), 2);
}

// A level set by hand takes effect at once, with no frame in between, and brings its own render
// scale.
TEST_F(AdaptiveQuality, TheMenuChoosesALevelByHandAndSwitchesTheSteppingAlone) {
    BootAt(2);
    EXPECT_EQ(Renderer::QualityLevel(), 2);
    EXPECT_FLOAT_EQ(Renderer::RenderScale(), 1);

    Settings().QualitySettings.SetValue(0);
    EXPECT_EQ(Renderer::QualityLevel(), 0);
    EXPECT_FLOAT_EQ(Renderer::RenderScale(), 0.75f);
    // Far beyond the presets, the nearest one is taken.
    Settings().QualitySettings.SetValue(9);
    EXPECT_EQ(Renderer::QualityLevel(), 3);
    Settings().QualitySettings.SetValue(1);
    EXPECT_FLOAT_EQ(Renderer::RenderScale(), 1);

    // With the stepping off, 30 s of slow frames change nothing. They do not count towards the
    // window that begins with EnableAutoSettings() either, which needs its own 5 s.
    RunAt(20, 30);
    EXPECT_EQ(Renderer::QualityLevel(), 1);
    Controller().EnableAutoSettings();
    RunAt(60, 5.2);
    EXPECT_EQ(Renderer::QualityLevel(), 2);
    Controller().DisableAutoSettings();
    // 40 s is longer than the first windows of 5 and 10 s together, so a stepping that was still
    // on would have moved the level.
    RunAt(60, 40);
    EXPECT_EQ(Renderer::QualityLevel(), 2);
    EXPECT_FALSE(Settings().AutoQualitySettings.Value());
}

TEST_F(AdaptiveQuality, StepsOnlyBeyondTheOffsetsAndPassesOverAPresetLeftOutOfTheStepping) {
    // A level whose designer aims at 60 and keeps the medium look out of the automatic stepping.
    Define(Scene::Folder, R"(
        Test_Scene:
          - template: LevelCore
            AdaptivePerformanceController:
              targetFPS: 60
              mediumQualityPreset: {qualityLevel: 2, screenResolutionPercent: 1, isAutoChange: false}
              checkFPSPause: [5]
          - {template: Player}
    )");
    preparedSave.SettingsData.AutoQualitySettings.SetValue(false);
    preparedSave.SettingsData.QualitySettings.SetValue(3);
    Boot(LevelType::Test);
    // The only entry in checkFPSPause is 5, and the later windows last 5 s as well. The frame
    // count is cut to a whole number, 262 here, which still makes 5.19 s and so passes the
    // window's end.
    Settings().AutoQualitySettings.SetValue(true);
    // 50.5 is 9.5 below the target: within the offset of 10, so nothing changes.
    Step(static_cast<int>(5.2 * 50.5), 1.0 / 50.5);
    EXPECT_NEAR(Controller().AverageFPS(), 50.5f, 0.05f);
    EXPECT_EQ(Renderer::QualityLevel(), 3);
    // 49.5 is 10.5 below: one step down, which passes over medium to low.
    Step(static_cast<int>(5.2 * 49.5), 1.0 / 49.5);
    EXPECT_NEAR(Controller().AverageFPS(), 49.5f, 0.05f);
    EXPECT_EQ(Renderer::QualityLevel(), 1);
    // Stepping up passes over medium again, straight back to high.
    RunAt(85, 5.2);
    EXPECT_EQ(Renderer::QualityLevel(), 3);
}

} // namespace
} // namespace game
