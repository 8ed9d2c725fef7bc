/*
 * Canvases are drawn and the finished picture is examined, either at single points or by counting
 * the pixels of one colour. ShowOnBlack lays a black sheet under the nodes, so that whatever is
 * left undrawn has a known colour. Sizes are given in canvas units but counted in pixels, so every
 * length is halved and every area quartered.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "support/Picture.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

class CanvasDrawing : public CanvasTest {
protected:
    void ShowOnBlack(const std::string& nodes) { Show("{name: Black, Image: {color: [0, 0, 0]}}, " + nodes); }
};

TEST_F(CanvasDrawing, AFillCoversItsShareFromItsOwnSide) {
    struct Case {
        std::string fill;
        float amount;
        Vec2 filled;
        Vec2 empty;
    };
    // The gauge reaches 100 pixels from the middle each way. A quarter filled towards the right
    // covers x from -100 to -50, so -60 is red and -40 is not. The round fills start at the top:
    // 0.875 clockwise leaves out the last 45 degrees before it, where (-40, 60) lies.
    const Case cases[] = {{"Right", 0.25f, {-60, 0}, {-40, 0}},
                          {"Down", 0.25f, {0, 60}, {0, 40}},
                          {"Clockwise", 0.25f, {50, 50}, {50, -50}},
                          {"Clockwise", 0.875f, {-60, 40}, {-40, 60}},
                          {"CounterClockwise", 0.75f, {50, -50}, {50, 50}}};
    for (const auto& [fill, amount, filled, empty] : cases) {
        SCOPED_TRACE(fill);
        ShowOnBlack("{name: Gauge, RectTransform: {size: 400}, Image: {color: [1, 0, 0], fill: " + fill + "}}");
        Find<Image>("Gauge").SetFillAmount(amount);
        const Picture picture;
        EXPECT_THAT(picture.At(Middle + filled), IsColor(Red));
        EXPECT_THAT(picture.At(Middle + empty), IsColor(Color::Black()));
        // The whole gauge has 200 * 200 = 40000 pixels; the allowance is for blended pixels along
        // the edges.
        EXPECT_NEAR(picture.Count(Red, 0.4f), 40000 * amount, 300);
    }
}

TEST_F(CanvasDrawing, GroupAlphasMultiplyAlsoIntoAnInnerCanvas) {
    ShowOnBlack(R"({name: Outer, CanvasGroup: {alpha: 0.5}, children: [{name: Inner, Canvas: {sortOrder: 1},
        CanvasGroup: {alpha: 0.5}, children: [{name: Sheet, RectTransform: {size: 800}, Image: {radius: 100}}]}]})");
    const Picture picture;
    // White passes through two groups of 0.5, which leaves 0.25. The sheet's corner radius is 50
    // pixels, so the four corners together lack (4 - pi) * 50^2 = 2146 pixels.
    EXPECT_THAT(picture.At(Middle), IsColor({0.25f, 0.25f, 0.25f}));
    // The square of 400 pixels without its round corners, and with no seam between its middle and its rim.
    EXPECT_NEAR(picture.Count({0.25f, 0.25f, 0.25f}, 0.12f), 160000 - 2146, 150);
}

TEST_F(CanvasDrawing, AnInnerCanvasWithARectangleOfItsOwnIsDrawnAndReadOnce) {
    ShowOnBlack(R"({name: Inner, RectTransform: {anchor: fill}, Canvas: {sortOrder: 1}, children: [
        {name: Veil, RectTransform: {size: 400}, Image: {color: [1, 1, 1, 0.5]}},
        {name: Word, RectTransform: {size: [400, 100], position: [0, 300]}, Text: {text: Once}}]})");
    // Drawn twice, the veil would be three quarters white.
    EXPECT_THAT(Picture().At(Middle), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(std::ranges::count(canvas::VisibleTexts(), std::string("Once")), 1);
}

TEST_F(CanvasDrawing, ACurtainCoversTheOutermostPixels) {
    Show("{name: White, Image: {}}, {name: Curtain, Image: {color: [0, 0, 0]}}");
    // The count has to match the entire screen, so a single row of white showing at the border
    // fails.
    EXPECT_EQ(Picture().Count(Color::Black(), 0.01f), 540 * 960);
}

TEST_F(CanvasDrawing, AClipCutsWhatLiesBelowIt) {
    ShowOnBlack(R"({name: Window, RectTransform: {size: [200, 100]}, Clip: {},
                    children: [{name: Big, RectTransform: {size: 900}, rotation: [0, 0, 30], Image: {color: [1, 0, 0]}}]})");
    // The window is 200 by 100 units, hence 100 by 50 pixels. The turned child is larger than the
    // window on all sides, so the exact count also proves that the cut follows the window and not
    // the child.
    EXPECT_EQ(Picture().Count(Red), 100 * 50);
}

TEST_F(CanvasDrawing, LettersHaveTheirOwnColourOffsetAndVisibility) {
    ShowOnBlack(R"({name: Word, Text: {text: "I<color=#0f0>I</color>", size: 300, color: [1, 0, 0],
                                       outline: 0.05, outlineColor: [0, 0, 1]}})");
    const Picture whole;
    // Both letters are the same, so the red area of the first measures the green and white areas
    // expected of the second.
    const int stroke = whole.Count(Red);
    EXPECT_GT(stroke, 1000);
    EXPECT_NEAR(whole.Count(Green), stroke, stroke * 0.1);
    EXPECT_GT(whole.Count(Blue), 2000);

    auto& text = Find<Text>("Word");
    // This offset carries the first letter off the screen, and no red may remain.
    text.SetLetterOffset(0, {-5000, 0});
    // A colour set on a letter takes precedence over the one in its tag.
    text.SetLetterColor(1, Color::White());
    const Picture animated;
    EXPECT_EQ(animated.Count(Red), 0);
    EXPECT_NEAR(animated.Count(Color::White()), stroke, stroke * 0.1);

    text.SetVisibleLetters(1);
    // The one letter still shown is the one moved off the screen, so the picture is black, without
    // even an outline.
    EXPECT_EQ(Picture().Count(Color::Black()), 540 * 960);
}

TEST_F(CanvasDrawing, AWorldCanvasShowsOverSceneryAndReadsRightFromBehind) {
    const auto load = [this](const std::string& canvasFields, int yaw) {
        Load(fmt::format(R"(
- {{name: Eye, position: [0, 0, -10], Camera: {{}}}}
- {{name: Wall, position: [0, -4, -3], MeshRenderer: {{model: {{shapes: [{{box: [20, 20, 1]}}]}}}}}}
- name: Sign
  rotation: [0, {}, 0]
  scale: 0.01
  Canvas: {{space: World, size: 200, {}}}
  Image: {{color: [1, 0, 0], fillAmount: 0.5}})",
                         yaw, canvasFields));
    };
    // The sign is 200 * 0.01 = 2 units wide and its left half is filled. Seen from behind, the red
    // half must still be on the viewer's left, or the text would read mirrored.
    for (const int yaw : {0, 180}) {
        load("overScenery: true", yaw);
        const Picture picture;
        EXPECT_THAT(picture.AtWorld({-0.5f, 0, 0}), IsColor(Red));
        EXPECT_THAT(picture.AtWorld({0.5f, 0, 0}), testing::Not(IsColor(Red)));
    }
    // The wall stands between camera and sign, so the sign is hidden unless it is drawn over
    // scenery. Removing the wall afterwards proves that it was the cause.
    load("overScenery: false", 0);
    EXPECT_EQ(Picture().Count(Red), 0);
    Find("Wall").SetActive(false);
    EXPECT_GT(Picture().Count(Red), 0);
}

} // namespace
} // namespace engine
