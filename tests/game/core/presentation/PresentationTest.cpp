/*
 * Drives the on-screen effects of the game without a player: small scenes are written as text and
 * loaded or booted, simulated time runs on, and then alphas, positions, rectangles and touch
 * blocking are read back. Time scale and screen values are set by hand, so the order matters: the
 * state is set first, frames run or Refresh() is called next, and the checks come last. Waits are
 * chosen to fall clearly before or after a moment of change, and tolerances cover the length of a
 * frame.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "game/core/presentation/faders/FaderLogosScaleAnimation.h"
#include "game/core/presentation/faders/SceneFaderContoller.h"
#include "game/core/presentation/looks/VisualSettingChanger.h"
#include "game/core/presentation/safearea/SafeAreaAnchors.h"
#include "game/ui/panels/BaseUIBehaviour.h"
#include "support/GameTest.h"

namespace game {
namespace {

using TessaroExtensions::SafeArea;
using testing::Contains;

using Faders = EngineTest;
using SafeAreas = GameTest;
using Looks = EngineTest;
using Ornaments = EngineTest;

// The point in the middle of the screen stands for touches: while a fader covers it, ElementAt
// finds something there. The way must still be blocked 0.3 s into a hide and be free by 1.8 s. In
// the second half Show() comes 0.2 s after Hide(), and the wait of 2 s outlasts the time in which
// the first hide would have ended.
TEST_F(Faders, EachBlocksTouchesUntilItHasUncoveredTheScreen) {
    for (const char* kind : {"BlackScreenFader", "CircleFader", "LogosFader"}) {
        SCOPED_TRACE(kind);
        Load(fmt::format("[{{name: Cover, template: {}}}]", kind));
        Step(2);
        auto& controller = Find<SceneFaderContoller>("Cover");
        const auto isBlocked = [] { return canvas::ElementAt({270, 480}) != nullptr; };
        EXPECT_TRUE(isBlocked());
        controller.Hide();
        RunFor(0.3);
        EXPECT_TRUE(isBlocked());
        RunFor(1.5);
        EXPECT_FALSE(isBlocked());

        // A hide that is overtaken must not open the way later.
        controller.ShowImmediately();
        controller.Hide();
        RunFor(0.2);
        controller.Show();
        RunFor(2);
        EXPECT_TRUE(isBlocked());
    }
}

// The count of dots goes on from one Show() to the next, a dot a second, and the fifth text proves
// that it starts over after three. At a time scale of 0 the fade must still end within 0.6 s and
// call back.
TEST_F(Faders, TheBlackScreenFadesInRealTimeAndCountsDotsInGameTime) {
    Load("[{template: BlackScreenFader}]");
    auto& fader = Find<BaseSceneFaderAnimation>("Fader");
    for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
        fader.Show({});
        RunFor(1);
        EXPECT_THAT(canvas::VisibleTexts(), Contains(text));
    }
    Time::SetScale(0);
    bool isDone = false;
    fader.Hide([&] { isDone = true; });
    RunFor(0.6);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Find<CanvasGroup>("Fader").Alpha(), 0);
}

// The controller is taken off the circle fader so that its animation can be driven directly, and
// the logos are hidden first so that Show() has something to do.
TEST_F(Faders, LogosTakeTurnsAndAFlashEndsUnseen) {
    Load("[{template: LogosFader}, {template: CircleFader, SceneFaderContoller: remove}]");
    Step();
    auto& logos = Find<BaseSceneFaderAnimation>("LogosFader/Fader");
    logos.HideImmediately();
    const double start = Time::Now();
    double took = 0;
    logos.Show([&] { took = Time::Now() - start; });

    auto& circles = Find<BaseSceneFaderAnimation>("CircleFader/Fader");
    circles.Hide({});
    RunFor(0.7);
    circles.Show({});
    RunFor(0.4);
    EXPECT_GT(Find<Image>("Flash").Alpha(), 0.9f);
    RunFor(0.7);
    EXPECT_EQ(Find<Image>("Flash").Alpha(), 0);
    EXPECT_EQ(Find<Image>("Disc").Alpha(), 1);
    // The waits add up to 0.7 + 0.4 + 0.7 = 1.8 s, so the logos' callback, due at about 1.5 s, has
    // run by now. Had it not, took would still be 0 and fail here.
    EXPECT_NEAR(took, 1.5, 0.11);
    EXPECT_THAT(Find("Logo3").LocalScale(), IsNear(Vec3(1)));
}

// The anchor is a fraction of the screen's height, so it is multiplied back into pixels: 64 of 720
// is an anchor of about 0.089. A dpi of 0 leaves no room at all. The top anchor stays at 1 because
// the banner takes its room from the bottom.
TEST_F(SafeAreas, LeaveRoomForABannerThatSuitsTheScreen) {
    const struct {
        float dpi;
        int height, banner;
    } cases[] = {{160, 400, 32}, {160, 720, 64}, {160, 896, 72}, {160, 1920, 96}, {400, 1440, 128}, {0, 1000, 0}};
    for (const auto& c : cases) {
        Screen::SetDpi(c.dpi);
        Screen::SetSize({300, c.height});
        SafeArea::Refresh();
        EXPECT_NEAR(SafeArea::AnchorMin().y * static_cast<float>(c.height), c.banner, 0.01f) << c.height;
        EXPECT_EQ(SafeArea::AnchorMax(), Vec2(1));
    }
    // A rectangle that starts left of the screen is not used. Taken as it stands on the 300 by
    // 1000 screen of the last case, it would put the top anchor at 100 / 1000 = 0.1 instead of 1.
    Screen::SetSafeArea({{-5, 0}, {100, 100}});
    SafeArea::Refresh();
    EXPECT_EQ(SafeArea::AnchorMax(), Vec2(1));
}

TEST_F(SafeAreas, TheHudKeepsClearOfCutOutAndBanner) {
    Screen::SetDpi(160);
    Screen::SetSafeArea({{0, 20}, {540, 880}});
    Boot(
        "[{template: SafeAreaOverlay}, {Canvas: {}, name: Own, children: [{name: Plain, RectTransform: {anchor: fill}, "
        "SafeArea: {}}]}]");
    // The safe area reaches from 20 to 20 + 880 = 900. The first two also stay above a banner of
    // 96, which gives 20 + 96 = 116, while a plain SafeArea keeps clear of the cut-out alone.
    for (const auto& [name, bottom, top] :
         {std::tuple("HudRoot", 116, 900), {"SafeAreaOverlay/Safe", 116, 900}, {"Own/Plain", 20, 900}}) {
        const Rect rect = canvas::ScreenRect(Find(name)).value();
        EXPECT_NEAR(rect.position.y, bottom, 0.1f) << name;
        EXPECT_NEAR(rect.position.y + rect.size.y, top, 0.1f) << name;
    }
}

TEST_F(Looks, GoRoundTheListAndReachLightFogAndObjects) {
    Load(R"(
- {template: DayOverWater, VisualSettingChanger: {directionalLight: Sun, levelsVisualSettings: [Morning, Dusk]}}
- {name: Prop, MeshRenderer: {model: Barrel}, RecieveMaterialFromVisualSettings: {}}
)");
    Step();
    // Two looks are listed, so 3 lies past the end and has to come round to one of them. It is
    // asked for first because that look leaves the prop without a material, so the material seen
    // after the next call must come from the change.
    VisualSettingChanger::Instance()->SetVisualSettings(3);
    EXPECT_EQ(Atmosphere::Current().fog.end, 95);
    EXPECT_FALSE(Find<MeshRenderer>("Prop").SharedMaterial());

    VisualSettingChanger::Instance()->SetVisualSettings(2);
    EXPECT_EQ(Atmosphere::Current().fog.end, 80);
    EXPECT_TRUE(Atmosphere::Current().sky);
    EXPECT_EQ(Find<Light>("Sun").intensity, 0.9f);
    EXPECT_TRUE(Find<MeshRenderer>("Prop").SharedMaterial());
}

TEST_F(Ornaments, MoveByThemselvesWithoutDrifting) {
    Load(R"(
- {name: Eye, rotation: [40, 30, 0], Camera: {}}
- {name: Sign, LookAtCamera: {}}
- {name: Mark, template: FloatingQuestionMark, position: [0, 2, 0]}
- {name: Wobbler, EggEffects: {}}
- {name: Gem, MeshRenderer: {model: Barrel}, CrystalColorRandomizer: {_mesh: .}}
- {name: Pulse, CanvasGroup: {}, CanvasFader: {content: ., startingValue: 0.2, endValue: 0.6, fadeTime: 0.9}, ImageScaler: {scaleTime: 0.9}}
)");
    RunFor(0.9);
    EXPECT_THAT(Find("Sign").Forward(), IsNear(Find("Eye").Forward()));
    EXPECT_NEAR(Find("Mark").Position().y, 2.35f, 0.01f);
    EXPECT_NEAR(Find<CanvasGroup>("Pulse").Alpha(), 0.6f, 0.01f);
    EXPECT_NEAR(Find("Pulse").LocalPosition().y, 160, 1);
    const Color gem = Find<MeshRenderer>("Gem").GetColor();
    // A spread of 1 between the strongest and the weakest channel holds for a full, pure colour of
    // whatever hue, so the random choice needs no fixed seed.
    EXPECT_NEAR(std::max({gem.r, gem.g, gem.b}) - std::min({gem.r, gem.g, gem.b}), 1, 0.001f);

    // This brings the total to 10.8 s, twelve times 0.9. An even number of half swings ends where
    // the mark began, and an error added in each swing would show by now.
    RunFor(9.9);
    EXPECT_NEAR(Find("Mark").Position().y, 2, 0.01f);
    EXPECT_TRUE(RunUntil([this] { return Find("Wobbler").LocalScale().x > 1.1f; }, 3));
    EXPECT_TRUE(RunUntil([this] { return Find("Wobbler").LocalScale() == Vec3(1); }, 1));
}

// The camera stands beside the panel in the scene, not below it, so hiding the panel's node would
// not reach it. The component on the content has to carry the change over.
TEST_F(Ornaments, APanelsCameraGoesOffWithIt) {
    Load(R"(
- name: Panel
  BaseUIBehaviour: {content: Content}
  children: [{name: Content, UnparentEmojiRenderCamera: {cam: Portrait}}]
- {name: Portrait, Camera: {}}
)");
    Step();
    Find<BaseUIBehaviour>("Panel").Show();
    EXPECT_TRUE(Find("Portrait").IsLive());
    Find<BaseUIBehaviour>("Panel").Hide();
    EXPECT_FALSE(Find("Portrait").IsLive());
}

} // namespace
} // namespace game
