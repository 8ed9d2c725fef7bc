/*
 * Drives the offscreen display, the screen's measures and the vibration patterns without a phone:
 * pixels are read back from GL, and a counting motor takes the place of a real one.
 */
#include <GLES3/gl3.h>

#include "engine/platform/Display.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Devices = EngineTest;

TEST_F(Devices, TheOffscreenDisplayFollowsTheScreensSizeAndComesBackAfterARestart) {
    for (int run = 0; run < 2; ++run) {
        for (const IVec2& size : {IVec2(32, 64), IVec2(700, 1200)}) {
            Screen::SetSize(size);
            Step();
            Global<Display>().MakeCurrent();
            glClearColor(1, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            std::array<std::uint8_t, 4> corner{};
            // The farthest pixel, such as 31, 63 of 32 by 64, lies outside a surface that kept a
            // smaller size.
            glReadPixels(size.x - 1, size.y - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
            EXPECT_THAT(corner, testing::ElementsAre(255, 0, 255, 255));
        }
        Restart();
    }
}

TEST_F(Devices, AWindowOfAnySizeMeasuresAsOnePhone) {
    EXPECT_EQ(Screen::Dpi(), 240);
    Screen::SetSize({1920, 1080});
    // At 480 pixels to the inch, 1920 by 1080 is 4 by 2.25 inches.
    EXPECT_EQ(Screen::Dpi(), 480);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(Screen::SafeArea().Max(), Vec2(1920, 1080));
}

TEST(ScreenSize, IsReadOnlyInItsOneForm) {
    EXPECT_EQ(Screen::ParseSize("360x800"), IVec2(360, 800));
    // The last text does not fit a 32-bit number and must be refused, not wrapped round.
    for (const char* text : {"", "540", "540x", "x960", "540x960x", "0x960", "-540x960", "540x99999999999"}) {
        EXPECT_FALSE(Screen::ParseSize(text)) << text;
    }
}

TEST_F(Devices, AVibrationPatternPlaysBeatByBeatUnlessSwitchedOff) {
    struct CountingMotor final : VibrationMotor {
        explicit CountingMotor(int& beats) : beats(beats) {}
        void Run(float, float) override { ++beats; }
        int& beats;
    };
    int beats = 0;
    Haptics& haptics = Global<Haptics>() = Haptics(std::make_unique<CountingMotor>(beats));

    // Failure has three beats: one at once and two more as time runs on.
    haptics.Play(HapticPulse::Failure);
    EXPECT_EQ(beats, 1);
    RunFor(1);
    EXPECT_EQ(beats, 3);

    haptics.enabled = false;
    haptics.Play(HapticPulse::Heavy);
    RunFor(1);
    EXPECT_EQ(beats, 3);
}

} // namespace
} // namespace engine
