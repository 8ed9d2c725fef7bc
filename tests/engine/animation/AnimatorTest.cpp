/*
 * Small clips are played on a figure with two bones, Leg and Arm, and the resulting bone
 * positions, events and state names are read back. The fixture's constructor defines the clips, a
 * clip set and the Boxer controller, and each test then loads its own figure. Parameters and
 * weights take effect in the pose only when time advances, so a test sets them, calls Step or
 * RunFor, and checks afterwards.
 */
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Animation : public EngineTest {
protected:
    Animation() {
        // The clips key distinct x offsets, so a position reveals the mixture: Leg goes to 0, 4 or
        // 8 in Stand, Ahead and Aside, while Arm goes to 1, 5 or 9 in Stand, Punch and Slap. Ahead
        // and Aside leave Arm unkeyed, which counts as its rest position in a blend.
        Define("clips", R"(
Stand: {loop: true, length: 2, bones: {Leg: {x: 0}, Arm: {x: 1}}}
Ahead: {loop: true, length: 0.5, bones: {Leg: {x: 4}}, events: {0: Step, 0.25: Step}}
Aside: {loop: true, length: 0.5, bones: {Leg: {x: 8}}, events: {0: Step, 0.25: Step}}
Punch: {length: 0.2, bones: {Arm: {x: 5}}, events: {0.1: [Hit, 1], 0.2: [Hit, 2]}}
Slap: {length: 0.2, bones: {Arm: {x: 9}}}
)");
        Define("clipsets", "Gentle: {replace: {Punch: Slap}}");
        Define("animators", R"(
Boxer:
  parameters: {X: Float, Z: Float, Punch: Trigger, Guard: Bool}
  layers:
    Base:
      states:
        Move:
          blend: {x: X, y: Z, clips: {Stand: [0, 0], Ahead: [0, 1], Aside: [1, 0]}}
          next: {to: Punch, when: [Punch, not Guard], fade: 0}
        Punch: {clip: Punch, next: {to: Move, fade: 0.4}}
    Upper:
      weight: 0
      states: {Hold: {clip: Punch}}
)");
    }

    Animator& LoadFigure(const std::string& fields = "controller: Boxer") {
        // Leg rests at a height of 1, so a test can tell an offset from an absolute position; both
        // bones rest at x = 0, so there the two are the same.
        Load("- {name: Figure, Animator: {" + fields + "}, children: [{name: Leg, position: [0, 1, 0]}, {name: Arm}]}");
        return Find<Animator>("Figure");
    }

    float X(std::string_view bone) const { return Find(bone).LocalPosition().x; }
};

TEST_F(Animation, KeysAreOffsetsFromTheRestPoseAndLoopsWrapSmoothly) {
    LoadFigure(
        "clip: {loop: true, bones: {Leg: {y: [0, 2], yaw: {0: 0, 1: 360}, linear: true}, Arm: {x: [0, 1], stretch: "
        "4}}}");
    Find("Arm").SetLocalRotation(Euler({0, 90, 0}));

    Step(1, 0.25);
    // The two y keys of this one-second loop lie at 0 and 0.5 s. At 0.25 s the linear curve is
    // halfway from 0 to 2, and that offset of 1 is added to the rest height of 1.
    EXPECT_THAT(Find("Leg").LocalPosition(), IsNear({0, 2, 0}));
    EXPECT_THAT(Find("Leg").Forward(), IsNear(axis::Right));
    // A stretch of 4 along y narrows x and z to 1 / sqrt(4) = 0.5, which keeps the volume.
    EXPECT_THAT(Find("Arm").LocalScale(), IsNear({0.5f, 4, 0.5f}));
    EXPECT_THAT(Find("Arm").Forward(), IsNear(axis::Right)) << "what no clip keys is left alone";

    Step(3, 0.125);
    // The time is now 0.25 + 3 * 0.125 = 0.625 s, a quarter of the way from the key at 0.5 s to
    // the wrap at 1 s. The smooth step there is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, leaving 1 -
    // 0.15625.
    EXPECT_NEAR(X("Arm"), 0.84375f, 0.001f) << "a quarter of the smooth step from the last key back to the first";
}

TEST_F(Animation, BlendWeighsClipsByDirectionAndLength) {
    Animator& animator = LoadFigure();
    const struct {
        Vec2 input;
        // A short input mixes in Stand, so 0.25 ahead gives 0.25 * 4 = 1. An input beyond the
        // clips, such as 3, gives plain Aside, and the diagonal takes half of 4 and half of 8.
        float leg;
    } cases[] = {{{0, 0}, 0}, {{0, 1}, 4}, {{0, 0.25f}, 1}, {{3, 0}, 8}, {{0.7071f, 0.7071f}, 6}};
    for (const auto& [input, leg] : cases) {
        animator.SetFloat("X", input.x);
        animator.SetFloat("Z", input.y);
        Step();
        EXPECT_NEAR(X("Leg"), leg, 0.001f);
    }
}

TEST_F(Animation, EventsFireOncePerPassWhateverTheFrameLength) {
    for (const int frames : {1, 3, 200}) {
        Animator& animator = LoadFigure("controller: Boxer, speed: 7");
        int steps = 0;
        animator.OnEvent("Step").Subscribe(owner, [&steps] { ++steps; });
        animator.SetFloat("X", 1);
        animator.SetFloat("Z", 1);
        // At speed 7 the 0.3 s become 2.1 s of clip, with steps at 0, 0.25 and so on up to 2.0,
        // which makes nine. Ahead and Aside are blended equally here and both carry the event, yet
        // it must not be counted twice.
        Step(frames, 0.3 / frames);
        EXPECT_EQ(steps, 9) << "2.1 s of clip in " << frames << " frames";
    }
}

TEST_F(Animation, TriggerWaitsForItsTransitionAndALongFrameRunsThroughTheState) {
    Animator& animator = LoadFigure();
    std::vector<int> hits;
    animator.OnEvent("Hit").Subscribe(owner, [&hits](int number) { hits.push_back(number); });
    animator.SetBool("Guard", true);
    animator.SetTrigger("Punch");
    // Guard blocks the transition, but the trigger stays set: the punch below starts without a
    // second SetTrigger.
    RunFor(1);
    EXPECT_THAT(hits, ElementsAre());

    animator.SetBool("Guard", false);
    // This single frame enters Punch without a fade, plays its 0.2 s with both hits, and spends
    // the remaining 0.1 s in the 0.4 s fade back to Move: 5 - 4 * 0.25 = 4.
    Step(1, 0.3);
    EXPECT_THAT(hits, ElementsAre(1, 2));
    EXPECT_EQ(animator.StateName(), "Move");
    EXPECT_NEAR(X("Arm"), 4, 0.001f) << "a quarter of the fade from 5 to 1";

    RunFor(1);
    // No further hits arrive, because the transition has used up the trigger.
    EXPECT_THAT(hits, ElementsAre(1, 2));
    EXPECT_NEAR(X("Arm"), 1, 0.001f);
}

TEST_F(Animation, LayerCoversOnlyItsBonesAndClipSetsKeepItsWeight) {
    Animator& animator = LoadFigure();
    animator.SetFloat("Z", 0.5f);
    animator.SetLayerWeight(1, 0.5f);
    Step();
    EXPECT_NEAR(X("Leg"), 2, 0.001f);
    // The base layer has Arm at 0.5 * 1, as Ahead does not key it. The upper layer covers half of
    // that with Punch: 0.5 * 0.5 + 0.5 * 5 = 2.75. Leg is not in Punch and keeps its base value.
    EXPECT_NEAR(X("Arm"), 2.75f, 0.001f);

    animator.SetClipSet(Asset<ClipSet>::Load("Gentle"));
    RunFor(0.5);
    // Slap now stands in for Punch at the same layer weight and blend input: 0.5 * 0.5 + 0.5 * 9 =
    // 4.75.
    EXPECT_NEAR(X("Arm"), 4.75f, 0.001f);

    animator.SetLayerWeight(0, 0);
    animator.SetLayerWeight(1, 0);
    Step();
    // With no weight on either layer the bone returns to its rest position instead of keeping the
    // last pose.
    EXPECT_EQ(X("Arm"), 0);
}

TEST_F(Animation, AnyStateRestartsForATriggerButNotForABoolAndDeactivationResets) {
    Animator& animator = LoadFigure(R"(controller: {
        parameters: {Again: Trigger, Down: Bool},
        layers: {Base: {states: {Idle: {}, Down: {clip: Punch}}, any: [{to: Down, when: Down}, {to: Down, when: Again}]}}})");
    int hits = 0;
    animator.OnEvent("Hit").Subscribe(owner, [&hits] { ++hits; });
    animator.SetBool("Down", true);
    RunFor(1);
    // Down is still true after the clip has ended, but the state it leads to is already current,
    // so the clip does not start over.
    EXPECT_EQ(hits, 2);
    animator.SetTrigger("Again");
    RunFor(1);
    EXPECT_EQ(hits, 4);

    Find("Figure").SetActive(false);
    Find("Figure").SetActive(true);
    Step();
    // The bool must have been cleared as well, or the transition from any state would have led
    // straight back to Down.
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(X("Arm"), 0);
}

TEST_F(Animation, SubscriberMaySwapTheController) {
    Animator& animator = LoadFigure("clip: Punch");
    animator.OnEvent("Hit").Subscribe(owner, [&] { animator.SetController(Asset<AnimatorController>::Load("Boxer")); });
    // The first frame passes the hit at 0.1 s, so the handler replaces the controller in the
    // middle of the animator's own update. The second frame must then pose the figure by Boxer,
    // whose Stand clip puts Arm at 1.
    Step(2, 0.3);
    EXPECT_EQ(animator.StateName(), "Move");
    EXPECT_NEAR(X("Arm"), 1, 0.001f);
}

TEST_F(Animation, FaultsAreReportedByName) {
    const std::pair<std::string, std::string> cases[] = {
        {"clip: {bones: {Leg: {pich: 3}}}", "did you mean 'pitch'"},
        {"clip: {bones: {Leg: {x: {2: 1}}}}", "'2' is not a time"},
        {"clip: {bones: {Leg: {x: []}}}", "at least one key"},
        {"clip: {length: 0}", "length must be"},
        {"controller: {layers: {Base: {states: {Idle: {next: {to: Idel}}}}}}", "did you mean 'Idle'"},
        {"controller: {layers: {Base: {states: {Idle: {next: {to: Idle, when: Go}}}}}}", "unknown parameter 'Go'"},
    };
    for (const auto& [fields, message] : cases) {
        EXPECT_THAT([&] { LoadFigure(fields); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }

    // A missing bone or trigger is reported as an error but does not throw, so the figure still
    // loads and runs.
    LoadFigure("clip: {bones: {Tail: {x: 1}}}").SetTrigger("Wag");
    Step();
    ExpectError("no bone 'Tail'");
    ExpectError("no Trigger parameter 'Wag'");
}

TEST_F(Animation, AimTurnsByItsWeightWithoutDriftingAndLetsGo) {
    Load(R"(
- {name: Still, AimConstraint: {target: Mark, weight: 0.5}}
- {name: Moving, AimConstraint: {target: Mark, maxAngle: 30}, Animator: {clip: {bones: {.: {yaw: 15}}}}}
- {name: Mark, position: [5, 0, 0]}
)");
    // Ten frames would expose drift: if each frame turned halfway from the previous result, Still
    // would end up almost facing the mark instead of staying at 45 degrees. Moving gets there by
    // its clip's 15 degrees plus the permitted 30.
    Step(10);
    EXPECT_THAT(Find("Still").Forward(), IsNear({0.7071f, 0, 0.7071f}));
    EXPECT_THAT(Find("Moving").Forward(), IsNear({0.7071f, 0, 0.7071f}));

    Find<AimConstraint>("Still").SetWeight(0);
    Step();
    EXPECT_THAT(Find("Still").Forward(), IsNear(axis::Forward));
}

} // namespace
} // namespace engine
