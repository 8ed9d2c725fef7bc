/*
 * Checks the loading screen: when it blocks touches, how its fades and its two looks follow each
 * other, which clocks its animations use, and that it keeps fading while a level loads. The
 * fixture boots into an empty level, and the tests then drive the service directly or through a
 * level change. The smooth calls give routines that must be started, while the instant ones act on
 * the call itself. Results are read from the canvas or from a rendered picture.
 */
#include "engine/canvas/CanvasQueries.h"
#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/application/GameState.h"
#include "game/core/loading/ILoadingScreenService.h"
#include "game/core/loading/LoadingScreenBehaviour.h"
#include "support/GameTest.h"
#include "support/Picture.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class LoadingScreen : public GameTest {
protected:
    LoadingScreen() { Boot("[]"); }

    static ILoadingScreenService& Service() { return Get<ILoadingScreenService>(); }
    // True if a touch at this point would land on an element under the loading screen's node.
    // Hitting nothing at all counts as not blocked.
    bool BlocksTouches() const {
        const Node* touched = canvas::ElementAt({270, 480});
        return touched && touched->IsUnder(Find("LoadingScreen"));
    }
    static float Opacity() {
        return Scene::FindFirst<LoadingScreenAnimator>()->RequireComponent<CanvasGroup>().Alpha();
    }
    float Fill() const { return Find<Image>("LoadingScreen/Circle").FillAmount(); }
    float Lift(int letter) const { return Find<Text>("LoadingScreen/Caption").LetterOffset(letter).y; }
};

TEST_F(LoadingScreen, BlocksTouchesFromTheStartOfAShowToTheStartOfAHide) {
    EXPECT_FALSE(BlocksTouches());
    const TaskHandle show = Start(Service().ShowSceneLoadingScreenSmoothly(LoadingScreenType::Default));
    // No frame runs between the start and this check, so the blocking has to be switched on before
    // the routine first waits. Otherwise a touch could slip through to the level.
    EXPECT_TRUE(BlocksTouches());
    RunFor(1.2);
    EXPECT_TRUE(show.IsRunning());
    RunFor(0.1);
    EXPECT_FALSE(show.IsRunning());

    Start(Service().HideSceneLoadingScreenSmoothly());
    // Touches pass again as soon as the hide begins, while the screen is still fully opaque.
    EXPECT_FALSE(BlocksTouches());
    EXPECT_EQ(Opacity(), 1);
}

TEST_F(LoadingScreen, AShowTakesOverFromAFadeOut) {
    Start(Service().HideSceneLoadingScreenSmoothly());
    // Leaves the fade-out half done. If the show did not stop it, it would go on lowering the
    // opacity during the two seconds that follow.
    Step(10);
    Service().ShowSceneLoadingScreenInstantly(LoadingScreenType::Default);
    RunFor(2);
    EXPECT_EQ(Opacity(), 1);
}

TEST_F(LoadingScreen, TheBlackLookDropsThePictureUntilTheNextShow) {
    // The share of pure black pixels in a picture taken at the moment of the call.
    const auto blackShare = [] {
        const Picture picture;
        return static_cast<double>(picture.Count(Color::Black())) / static_cast<double>(picture.pixels.pixels.size());
    };
    Service().ShowSceneLoadingScreenInstantly(LoadingScreenType::Black);
    RunFor(1);
    // All but the circle and the letters.
    EXPECT_THAT(blackShare(), AllOf(testing::Gt(0.98), testing::Lt(1)));
    EXPECT_THAT(canvas::VisibleTexts(), AllOf(Contains("Loading..."), Not(Contains("Wandisle"))));

    Service().ShowSceneLoadingScreenInstantly(LoadingScreenType::Default);
    // The look must be restored in full on the call itself, as no frame is run in between.
    EXPECT_EQ(blackShare(), 0);
    const Color sky = Picture().At({5, 950});
    EXPECT_GT(sky.b, sky.r + 0.3f);
    EXPECT_THAT(canvas::VisibleTexts(), Contains("Wandisle"));
}

TEST_F(LoadingScreen, LettersBounceInRealTimeAndTheCircleFillsInGameTime) {
    Time::SetScale(0);
    Service().ShowSceneLoadingScreenInstantly(LoadingScreenType::Default);
    RunFor(4.2);
    // The letters rise one after another. Letter 0 is at its top after 4.2 seconds and letter 5
    // half a second later, which fits a tenth of a second per letter. The circle stays empty as
    // long as game time stands still.
    EXPECT_NEAR(Lift(0), 25, 1);
    EXPECT_EQ(Lift(5), 0);
    EXPECT_EQ(Fill(), 0);

    Time::SetScale(1);
    RunFor(0.5);
    EXPECT_NEAR(Lift(5), 25, 1);
    EXPECT_GT(Fill(), 0);

    // A second show must not leave the first one's loops running behind the hide.
    Service().ShowSceneLoadingScreenInstantly(LoadingScreenType::Default);
    Service().HideSceneLoadingScreenInstantly();
    // Packs both animations into one value, so that a single comparison notices either of them
    // moving. RunUntil giving false means that neither did.
    const Vec2 stopped(Fill(), Lift(0));
    EXPECT_FALSE(RunUntil([&] { return Vec2(Fill(), Lift(0)) != stopped; }, 6));
}

TEST_F(LoadingScreen, FadesInOverTheFramesInWhichTheNextLevelIsReadAndBuilt) {
    const std::string before = Scene::Name();
    Get<ApplicationStateMachine>().Enter<GameState>(LevelType::Castle, LoadingScreenType::Default);
    std::vector<float> opacities;
    // Collects one opacity per frame until the scene changes. The limit of 60 frames ends the loop
    // if it never does.
    for (int frame = 0; frame < 60 && Scene::Name() == before; ++frame) {
        opacities.push_back(Opacity());
        Step();
    }
    // Its files, the templates that they name, the expansion and the build each take a frame at least.
    EXPECT_GE(opacities.size(), 5);
    // Looks for a neighbouring pair in which the opacity does not rise. Finding none means that
    // every frame was more opaque than the one before, so the loading work never held up the fade.
    EXPECT_TRUE(std::ranges::adjacent_find(opacities, std::greater_equal<>()) == opacities.end());
    EXPECT_EQ(Scene::Name(), AssetKeys::SceneKeys::LevelTypeToAssetKey(LevelType::Castle));
    WaitUntilReady();
}

} // namespace
} // namespace game
