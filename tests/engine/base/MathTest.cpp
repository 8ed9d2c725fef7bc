/*
 * Rotations, rounding, curves and random numbers are checked against values worked out by hand,
 * chosen at the edges: poles, wrapping angles, halves, overflow and the ends of ranges.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace) {
    EXPECT_THAT(Euler({0, 90, 0}) * axis::Forward, IsNear(axis::Right));
    EXPECT_THAT(Euler({90, 0, 0}) * axis::Forward, IsNear(axis::Down));
    // Right goes up by the roll, forward by the pitch and right again by the yaw.
    EXPECT_THAT(Euler({90, 90, 90}) * axis::Right, IsNear(axis::Right));
    // Angles come back between 0 and 360, so -30 reads as 330.
    EXPECT_THAT(EulerAngles(Euler({50, -30, 10})), IsNear({50, 330, 10}));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many pairs describe this
    // rotation; the one with no roll is expected.
    EXPECT_THAT(EulerAngles(Euler({90, 40, 0})), IsNear({90, 40, 0}, 0.01f));
}

TEST(Math, LookRotationCopesWithDegenerateDirections) {
    EXPECT_EQ(LookRotation({}), Quat());
    // Straight down is parallel to the up axis, which therefore cannot settle the roll.
    EXPECT_THAT(LookRotation(axis::Down) * axis::Forward, IsNear(axis::Down));
    EXPECT_THAT(EulerAngles(LookRotation({-3, 0, 3})), IsNear({0, 315, 0}));
}

TEST(Math, RotationBlendsTakeTheShorterArc) {
    const Quat from = Euler({0, 350, 0});
    const Quat to = Euler({0, 30, 0});
    // The shorter arc from 350 to 30 is 40 degrees through zero: half of it ends at 10, three
    // quarters at 20, and a turn of 15 at 5.
    EXPECT_NEAR(EulerAngles(Nlerp(from, to, 0.5f)).y, 10, 0.01);
    EXPECT_NEAR(EulerAngles(Slerp(from, to, 0.75f)).y, 20, 0.01);
    EXPECT_NEAR(EulerAngles(RotateTowards(from, to, 15)).y, 5, 0.01);
}

TEST(Math, RoundingSendsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(Curve, FollowsItsKeysAndHoldsItsEnds) {
    // The smooth step at a quarter is 0.15625, so the value is 1 + 2 * 0.15625.
    EXPECT_FLOAT_EQ(Curve::SmoothStep(1, 3).Evaluate(0.25f), 1.3125f);
    const Curve tent = Curve::Linear({{0, 0}, {1, 4}, {3, 2}});
    // Between the keys at 1 and 3 the tent falls by 1 per second, giving 4 - 0.5 = 3.5 at 1.5.
    // Outside the keys the first and last values hold.
    for (const auto [time, value] : {std::pair{-1.0f, 0.0f}, {0.25f, 1}, {1.5f, 3.5f}, {9, 2}}) {
        EXPECT_FLOAT_EQ(tent.Evaluate(time), value) << time;
    }
}

TEST(RandomGenerator, WholeNumbersCoverTheirRangeAndExcludeItsEnd) {
    RandomGenerator generator(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(generator.IntBelow(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

} // namespace
} // namespace engine
