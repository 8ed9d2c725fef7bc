/*
 * Checks the tutorial hints at three levels: the figure-of-eight points as plain geometry, the
 * drag hint in a booted level, and the controller that shows items by number. The level tests read
 * a hint's state from whether its node is live.
 */
#include "game/story/tutorials/BernoulliLemniscate.h"
#include "game/story/tutorials/TutorialController.h"
#include "support/PlayTest.h"

namespace game {
namespace {

TEST(Lemniscate, HasSixtyThreePointsFromTheRightTipThroughTheMiddle) {
    // The expected values fit a step of 0.1 over a full turn: 6.28 / 0.1 gives indices 0 to 62,
    // and index 16 (1.6) lies just past the quarter turn at 1.57, where the curve crosses its
    // centre. The tips are 100 * sqrt(2) = 141.42 out.
    const std::vector<Vec2> points = BernoulliLemniscate::GeneratePoint({10, 20, 5}, 100);
    ASSERT_EQ(points.size(), 63u);
    EXPECT_NEAR(points[0].x, 10 + 141.42f, 0.01f);
    EXPECT_NEAR(points[0].y, 20, 0.01f);
    // Upper right first, then through the middle to the lower left.
    EXPECT_GT(points[5].y, 20);
    EXPECT_NEAR(points[16].x, 10, 2.5f);
    EXPECT_LT(points[20].x, 10);
    EXPECT_LT(points[20].y, 20);
    float left = points[0].x;
    for (const Vec2& point : points) left = std::min(left, point.x);
    EXPECT_NEAR(left, 10 - 141.42f, 0.5f);
}

class MoveHint : public PlayTest {
protected:
    void BootHint() {
        Boot(R"(
- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}
- {template: MoveHint}
)");
    }
    bool Shows() const { return Find("DragToMove").IsLive(); }
};

TEST_F(MoveHint, TheHandTracesItsFigureUntilThePlayerHasWalkedFiveUnitsInAll) {
    BootHint();
    ASSERT_TRUE(Shows());
    const Vec3 start = Find("DragToMove/Hand").LocalPosition();
    RunFor(0.3);
    EXPECT_GT(glm::distance(Find("DragToMove/Hand").LocalPosition(), start), 20);

    RunFor(5);
    EXPECT_TRUE(Shows());
    PutPlayerAt(Player().Position() + Vec3(3, 0, 0));
    RunFor(1);
    EXPECT_TRUE(Shows());
    // Walked lengths add up, 3 + 2.1 = 5.1, while the straight line from the start is only about
    // 3.7, so a hint that measured displacement would still show.
    PutPlayerAt(Player().Position() + Vec3(0, 0, 2.1f));
    EXPECT_FALSE(Shows());
}

TEST_F(MoveHint, OneLongJumpHidesItAtOnce) {
    BootHint();
    PutPlayerAt(Player().Position() + Vec3(0, 0, 6));
    EXPECT_FALSE(Shows());
}

TEST_F(MoveHint, TheControllerShowsAnItemByNumberAndHidesItAtATouch) {
    Boot(R"(
- name: Tips
  Canvas: {}
  TutorialController: {tutorialItems: [First, Second]}
  children: [{name: First, TutorialItem: {}}, {name: Second, TutorialItem: {}}]
- {name: Empty, TutorialController: {}}
)");
    auto& tips = Find<TutorialController>("Tips");
    EXPECT_FALSE(Find("First").IsLive());
    // Two items take the numbers 0 and 1; other numbers have to leave both hidden.
    for (const int outOfRange : {2, 3, -1}) tips.ShowTutorial(outOfRange);
    EXPECT_FALSE(Find("First").IsLive());
    EXPECT_FALSE(Find("Second").IsLive());

    tips.ShowTutorial(1);
    EXPECT_TRUE(Find("Second").IsLive());
    Tap(Vec2(270, 480));
    EXPECT_FALSE(Find("Second").IsLive());
    // With no items there is nothing to hide; the call only has to return.
    Find<TutorialController>("Empty").HideTutorial();
}

} // namespace
} // namespace game
