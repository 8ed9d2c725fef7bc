/*
 * Animates one node and compares its pose at chosen times with values worked out by hand. Tests
 * build a tween, let time pass with RunFor or XAfter and then read the node, while callbacks and
 * waiting tasks write to notes. Tweens run on game time unless set otherwise, and a waiting task
 * is released whether its tween completes or is killed.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
protected:
    // Linear, so the expected position is a plain fraction of the way; the default easing would
    // bend it.
    Tween Slide(float to, float duration) { return tween::LocalMoveX(node, to, duration).SetEase(Ease::Linear); }
    // Lets the time pass before reading, so calls add up within a test, and XAfter(0) reads the
    // present state.
    float XAfter(double seconds) {
        RunFor(seconds);
        return node.LocalPosition().x;
    }
    Task<> NoteAfter(Tween tween) {
        co_await tween;
        notes += "released ";
    }

    Node& node = Node::Create("Box");
    std::string notes;
};

TEST(Ease, MatchesValuesWorkedOutByHand) {
    // The points are chosen for easy arithmetic: InSine at 2/3 is 1 - cos 60° = 0.5, and InOutCirc
    // at 0.3 is (1 - sqrt(1 - 0.36)) / 2 = 0.1. Back and elastic curves leave the range from 0 to
    // 1.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 2.0f / 3, 0.5f},     {Ease::InOutSine, 1.0f / 3, 0.25f}, {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCirc, 0.3f, 0.1f},      {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f},     {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 6.0f / 11, 0.75f},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 0.0001) << EnumName(ease);
}

TEST_F(Tweens, RunOnInactiveTargetsEaseOutByDefaultAndEndExactly) {
    node.SetActive(false);
    node.SetLocalPosition({0.7f, 0, 0});
    const Tween move = tween::LocalMove(node, {0.1f, 8, 0}, 1).OnComplete(owner, [&] { notes += "done "; });
    Start(NoteAfter(move));
    RunFor(0.5);
    // The default is OutQuad: half the time gives 0.75 of the way, and 0.75 * 8 = 6.
    EXPECT_NEAR(node.LocalPosition().y, 6, 0.001);
    RunFor(0.5);
    // Compared exactly, as the end must be the given value and not one rounded by interpolation.
    EXPECT_EQ(node.LocalPosition(), Vec3(0.1f, 8, 0));
    EXPECT_EQ(notes, "done released ");
}

TEST_F(Tweens, AGivenStartIsAppliedAtOnceAndOtherwiseReadAfterTheDelay) {
    Slide(10, 1).SetDelay(1).From(4.0f);
    // The start of 4 shows during the delay. Half a second into the slide it is midway between 4
    // and 10.
    EXPECT_EQ(XAfter(0), 4);
    EXPECT_NEAR(XAfter(1.5), 7, 0.001);
    RunFor(1);

    Slide(2, 1).SetRelative().SetDelay(1);
    // Moved during the delay, so the slide must start from 20 and not from where the node was when
    // the tween was made: 20 + 2 / 2 = 21.
    node.SetLocalPosition({20, 0, 0});
    EXPECT_NEAR(XAfter(1.5), 21, 0.001);
}

TEST_F(Tweens, LoopsRestartYoyoOrAccumulate) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const bool asSequence : {false, true}) {
        for (const auto& [type, during, end] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(type), asSequence));
            node.SetLocalPosition({});
            const Tween slide = Slide(4, 1);
            (asSequence ? Tween(tween::Sequence(owner).Append(slide)) : slide).SetLoops(2, type);
            // A quarter into the second loop: Restart is at 1, Yoyo on its way back at 4 - 1,
            // Incremental at 4 + 1. A sequence around the slide must give the same.
            EXPECT_NEAR(XAfter(1.25), during, 0.001);
            EXPECT_EQ(XAfter(1), end);
        }
    }
}

TEST_F(Tweens, KillingSkipsTheCompletionAndReleasesTheWaiter) {
    Start(NoteAfter(Slide(10, 1).OnComplete(owner, [&] { notes += "done "; })));
    RunFor(0.5);
    tween::Kill(node);
    // The node stays where the kill found it, halfway.
    EXPECT_NEAR(XAfter(1), 5, 0.001);
    EXPECT_EQ(notes, "released ");
}

TEST_F(Tweens, OnlyUnscaledOnesMoveAtTimeScaleZero) {
    Time::SetScale(0);
    Slide(10, 1);
    tween::LocalMoveY(node, 3, 1).SetUnscaled();
    RunFor(1);
    EXPECT_EQ(node.LocalPosition(), Vec3(0, 3, 0));
}

TEST_F(Tweens, ASequenceLaysOutItsStepsAndItsEasingWarpsThemAll) {
    tween::Sequence(owner)
        .AppendInterval(1)
        .Append(Slide(10, 2).OnStart(owner, [&] { notes += "start "; }))
        .Join(tween::Scale(node, 3, 1))
        .Append(Slide(0, 1))
        .SetEase(Ease::InQuad);
    // The easing puts 1.9 s at (1.9 / 4)² * 4 = 0.9 s of the timeline, still inside the first
    // interval, so the slide has not started.
    EXPECT_EQ(XAfter(1.9), 0);
    EXPECT_EQ(notes, "");
    // 3 s of 4 are 9/16 of the timeline: 1.25 s into the first slide.
    EXPECT_NEAR(XAfter(1.1), 6.25, 0.001);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(notes, "start ");
}

TEST_F(Tweens, ALongFrameSkipsNoCallbackOfALoopingSequence) {
    tween::Sequence(owner)
        .AppendCallback([&] { notes += "("; })
        .Append(Slide(1, 0.1f).OnComplete(owner, [&] { notes += ")"; }))
        .SetLoops(Tween::Forever);
    Step(1, 0.25);
    // A frame of 0.25 s holds two loops of 0.1 s and half of a third, which has opened but not
    // closed.
    EXPECT_EQ(notes, "()()(");
    EXPECT_NEAR(XAfter(0), 0.5, 0.001);
}

TEST_F(Tweens, JumpsArcAndSpinsGoRoundWhileRotationsTakeTheShortWay) {
    tween::Jump(node, {4, 2, 0}, 3, 1, 1);
    tween::LocalRotateBy(node, {0, 540, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // At half time the jump is midway between start and end, (2, 1, 0), plus its full height of 3.
    EXPECT_THAT(node.Position(), IsNear({2, 4, 0}));
    // Half of 540 degrees is 270, which faces -X. Taking the short way would lose the extra turn.
    EXPECT_THAT(node.Forward(), IsNear({-1, 0, 0}));
    RunFor(0.5);

    tween::LocalRotate(node, {0, -90, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // The spin ended at 180, and -90 is the same as 270, so the short way leads up through 225.
    // The long way would be at 45 by now.
    EXPECT_NEAR(EulerAngles(node.Rotation()).y, 225, 0.01);
}

TEST_F(Tweens, PunchesAndShakesSwingWithinTheirStrengthAndComeBack) {
    const Vec3 home(1, 2, 3);
    node.SetLocalPosition(home);
    tween::PunchScale(node, {0, 0.5f, 0}, 1, 4);
    tween::ShakePosition(node, 1, {.strength = 2, .vibrato = 4});
    tween::ShakeRotation(node, 1, {.strength = 10, .vibrato = 4});
    RunFor(0.25);
    // The first swing reaches the full strength, 1 + 0.5. The second goes the other way with three
    // quarters of it, 1 - 0.375.
    EXPECT_THAT(node.LocalScale(), IsNear({1, 1.5f, 1}));
    EXPECT_NEAR(Distance(node.LocalPosition(), home), 2, 0.001);
    EXPECT_NEAR(Angle(node.LocalRotation(), Quat()), 10, 0.5);
    RunFor(0.25);
    EXPECT_THAT(node.LocalScale(), IsNear({1, 0.625f, 1}));
    RunFor(0.5);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    // Exact again: no remainder of the swing may stay behind, or repeated shakes would make the
    // node drift.
    EXPECT_EQ(node.LocalPosition(), home);
    EXPECT_EQ(node.LocalRotation(), Quat());
}

TEST_F(Tweens, ACallbackMayDestroyItsOwnerOrThrow) {
    auto doomed = std::make_unique<Object>();
    tween::Sequence(*doomed)
        .AppendCallback([&, text = std::string(100, 'x')] {
            // Ends the sequence from within its own callback. The captured text must stay valid
            // until the callback returns, but neither the next step nor the completion may follow,
            // even though the latter belongs to another owner.
            doomed.reset();
            // Enough to make the runner's lists grow under the running callback.
            for (int i = 0; i < 100; ++i) tween::Scale(node, 2, 0.1f);
            notes += text.back();
        })
        .AppendCallback([&] { notes += "too late"; })
        .OnComplete(owner, [&] { notes += "too late"; });
    Slide(5, 1).OnUpdate(owner, [] { throw std::runtime_error("oops"); });
    // The throw ends this slide early, well short of 5, while the scalings made in the callback
    // still run to their end.
    EXPECT_LT(XAfter(1), 1);
    EXPECT_EQ(notes, "x");
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    ExpectError("a tween of Box: oops");
}

} // namespace
} // namespace engine
