/*
 * Checks which element a touch reaches when several compete for it. One test overlaps a screen
 * canvas, a world canvas and a joystick, and asks for the element at a point. The other drags a
 * list, catches it in motion and counts the clicks on the item inside.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TouchOrder = EngineTest;

TEST_F(TouchOrder, ASignInTheWorldComesAfterAnyPopUpAndBeforeTheJoystick) {
    // The sign's sort order, low or high, must not lift it above the screen canvas.
    for (const int sortOrder : {-500, 50}) {
        Load(fmt::format(R"(
- {{name: Eye, position: [0, 0, -10], Camera: {{}}}}
- {{name: PopUp, Canvas: {{}}, Button: {{}}}}
- {{name: Sign, scale: 0.01, Canvas: {{space: World, sortOrder: {}}}, Button: {{}}}}
- template: Joystick)",
                         sortOrder));
        Step();
        EXPECT_EQ(canvas::ElementAt({270, 480}), &Find("PopUp"));
        Find("PopUp").SetActive(false);
        EXPECT_EQ(canvas::ElementAt({270, 480}), &Find("Sign"));
    }
}

TEST_F(TouchOrder, ATapStopsARushingListAndOnlyTheNextOneChooses) {
    Load(R"(
- name: Screen
  Canvas: {}
  children:
    - template: ScrollView
      overrides: {Content: {children: [{name: Item, RectTransform: {size: [700, 9000]}, Button: {}}]}})");
    int clicks = 0;
    Find<Button>("Item").OnClicked.Subscribe(owner, [&] { ++clicks; });
    Step();
    Drag({270, 400}, {270, 560});
    Step(5);
    // The list must still be rushing here, or the next tap would be an ordinary click and prove
    // nothing.
    ASSERT_GT(Find<ScrollView>("ScrollView").Velocity().y, 1000);

    const Vec3 caughtAt = Find("Content").LocalPosition();
    // This tap only halts the list, so position and click count stay put for the following second.
    Tap({270, 480});
    RunFor(1);
    EXPECT_THAT(Find("Content").LocalPosition(), IsNear(caughtAt));
    EXPECT_EQ(clicks, 0);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
