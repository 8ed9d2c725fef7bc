/*
 * Nodes are laid out on screens of several sizes and their rectangles compared in pixels, measured
 * from the bottom left. The canvas is designed for 1080 by 1920 units and scaled by the smaller of
 * the two ratios, so expected values are units times that scale. A new screen size needs a Step
 * before the rectangles are read.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

class CanvasLayout : public CanvasTest {
protected:
    void ExpectRect(std::string_view path, Vec2 corner, Vec2 size) const {
        EXPECT_THAT(Vec3(RectOf(path).position, 0), IsNear({corner, 0}, 0.01f)) << path;
        EXPECT_THAT(Vec3(RectOf(path).size, 0), IsNear({size, 0}, 0.01f)) << path;
    }
};

TEST_F(CanvasLayout, AnchorsFollowTheScreenAlsoWhileInactive) {
    Show(R"({name: Corner, active: false, RectTransform: {anchor: top-right, size: [200, 100], margin: 20}},
            {name: Plain, children: [{name: Bar, RectTransform: {anchor: fill-bottom, size: 80, margin: [40, 0, 100, 10]}}]},
            {name: Sheet, RectTransform: {size: [1080, 1920]}})");
    // At half scale the right edge is 540 - 10, less a width of 100, which gives 430; the top
    // works the same way.
    ExpectRect("Corner", {430, 900}, {100, 50});
    ExpectRect("Bar", {20, 5}, {470, 40});

    Screen::SetSize({540, 1260});
    Step();
    ExpectRect("Corner", {430, 1200}, {100, 50});
    ExpectRect("Sheet", {0, 150}, {540, 960});

    Screen::SetSize({1000, 480});
    Step();
    // The height now decides: 480 / 1920 = 0.25. The side margins of 40 and 100 units become 10
    // and 25 pixels, leaving 1000 - 35 = 965.
    ExpectRect("Bar", {10, 2.5f}, {965, 20});
    ExpectRect("Sheet", {365, 0}, {270, 480});
}

TEST_F(CanvasLayout, AMovedNodeKeepsItsPlaceAcrossResizingAndReparenting) {
    Show("{name: Coin, RectTransform: {anchor: bottom-left, pivot: 0.5}}, {name: Purse, RectTransform: {anchor: top}}");
    auto& coin = Find<RectTransform>("Coin");
    coin.GetNode().SetPosition({100, 200, 0});
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(200, 400));

    Screen::SetSize({540, 1200});
    Step();
    ExpectRect("Coin", {75, 175}, {50, 50});

    coin.GetNode().SetParent(&Find("Purse"));
    // The coin keeps its place on the screen, so its anchored position must have been recalculated
    // for the new parent.
    ExpectRect("Coin", {75, 175}, {50, 50});
    coin.SetAnchoredPosition({});
    // At zero the coin's centre sits on the purse's bottom left corner, (245, 1150).
    ExpectRect("Coin", {220, 1125}, {50, 50});
}

TEST_F(CanvasLayout, AColumnClosesUpAroundAHiddenChild) {
    Show(R"({name: List, RectTransform: {anchor: top, size: 400},
             ColumnLayout: {spacing: 20, padding: 10, crossAlign: Start, fitContent: true},
             children: [{name: A, RectTransform: {}}, {name: B, RectTransform: {}}, {name: C, RectTransform: {size: 60}}]})");
    // Padding, children and gaps add up to 10 + 100 + 20 + 100 + 20 + 60 + 10 = 320 units, or 160
    // pixels. Hiding B removes its 100 and one gap of 20, leaving 200 units.
    ExpectRect("List", {170, 800}, {200, 160});
    ExpectRect("C", {175, 805}, {30, 30});

    Find("B").SetActive(false);
    Step();
    ExpectRect("List", {170, 860}, {200, 100});
    ExpectRect("C", {175, 865}, {30, 30});
}

} // namespace
} // namespace engine
