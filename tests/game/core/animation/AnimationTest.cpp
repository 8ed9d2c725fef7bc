/*
 * Checks animation pieces by their positions at chosen moments. The state tests call StateEntered
 * and Update themselves, so a step is exactly as long as they say; the animator tests load nodes
 * from YAML and let the engine's time run.
 */
#include "game/core/animation/TransformScaleState.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TransformStates : public EngineTest {
protected:
    // Equal ends of the range fix the duration at 1 s. With a linear curve from 0 to 8, x is 8
    // times the elapsed seconds.
    TransformStates() {
        state.TransformTarget = target;
        state.AnimationTimeRange = {1, 1};
        state.UpdatePosition = true;
        state.TargetLocalPosition = {8, 0, 0};
        state.PositionCurve = Curve::Linear({{0, 0}, {1, 1}});
    }

    Node& target = Node::Create("Target");
    TransformScaleState state;
};

TEST_F(TransformStates, ShowTheirTargetAfterTheDelayAndMoveOnlyTheChosenChannels) {
    target.SetActive(false);
    state.Delay = 0.5f;
    TransformScaleState copy = state.CreateCopy(target);
    copy.StateEntered();
    copy.Update(0.25f);
    EXPECT_FALSE(target.IsActive());

    // The step that completes the delay counts in full for the movement: 0.25 of 8 is 2.
    copy.Update(0.25f);
    EXPECT_TRUE(target.IsActive());
    EXPECT_THAT(target.LocalPosition(), IsNear({2, 0, 0}));
    // Far past the end, yet the position stops at 8.
    copy.Update(5);
    EXPECT_THAT(target.LocalPosition(), IsNear({8, 0, 0}));
    EXPECT_THAT(target.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(TransformStates, TheEndActionMayClearItselfAndRestartTheState) {
    int ends = 0;
    state.SetStateEndedAction([&ends](TransformBaseState& ended) {
        // The action removes itself while it is running. The restart puts the target back at 0,
        // and the second end finds no action, so `ends` stays at 1.
        ended.ClearEvents();
        ended.StateEntered();
        ++ends;
    });
    state.StateEntered();
    state.Update(1);
    EXPECT_THAT(target.LocalPosition(), IsNear({0, 0, 0}));
    state.Update(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TransformStates, WithoutADurationEndAtOnceEvenInAFrameOfNoTime) {
    state.AnimationTimeRange = {0, 0};
    state.StateEntered();
    // No time out of no duration must still give the end value.
    state.Update(0);
    EXPECT_THAT(target.LocalPosition(), IsNear({8, 0, 0}));
}

using TweenAnimators = EngineTest;

TEST_F(TweenAnimators, FloatingGoesOnWhilePausedAndStopsWhenDisabled) {
    Load("[{name: Orb, FloatingAnimator: {pointA: 1, pointB: 3}}]");
    Node& orb = Find("Orb");
    Time::SetScale(0);
    // One way takes about a second, so the heights alternate.
    for (const float height : {3, 1, 3}) {
        RunFor(1);
        EXPECT_NEAR(orb.LocalPosition().y, height, 0.1);
    }
    orb.SetActive(false);
    // Half a second more would have brought a moving orb well below 3.
    RunFor(0.5);
    EXPECT_NEAR(orb.LocalPosition().y, 3, 0.1);
}

TEST_F(TweenAnimators, ShakingRestsBetweenShakesWhereItBegan) {
    Load("[{name: Bell, position: [1, 2, 3], ShakeAnimator: {ease: Linear}}]");
    const auto isAtRest = [&] { return Distance(Find("Bell").LocalPosition(), Vec3(1, 2, 3)) < 0.001f; };
    // The shakes start 2.6 s apart, and each is over within 0.7 s.
    for (const double shakeStart : {2.0, 4.6}) {
        ASSERT_TRUE(RunUntil([&] { return !isAtRest(); }));
        EXPECT_NEAR(Time::Now(), shakeStart, 0.05);
        RunFor(0.7);
        EXPECT_TRUE(isAtRest());
    }
}

TEST_F(TweenAnimators, RotationTurnsOnceOrForEver) {
    Load(R"(
        - {name: Once, ObjectRotateControl: {_rotateValue: [0, 360, 0], _rotateSpeed: 2}}
        - {name: Wheel, ObjectRotateControl: {_rotateValue: [0, 360, 0], _rotateSpeed: 2, _isLoop: true}}
    )");
    // A turn takes 2 s. The remaining 0.5 s carries the looping wheel 90 degrees on, from facing z
    // to facing x.
    RunFor(2.5);
    EXPECT_THAT(Find("Once").Forward(), IsNear({0, 0, 1}));
    EXPECT_THAT(Find("Wheel").Forward(), IsNear({1, 0, 0}, 0.06f));
}

} // namespace
} // namespace game
