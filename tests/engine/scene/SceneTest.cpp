/*
 * Checks the order in which scenes, nodes and hooks come to life, run and end. Probe components
 * write each hook call to a shared journal, which TakeJournal returns and empties, so a test takes
 * it once beforehand to drop the entries of its setup. Frames advance only through Step and
 * RunFor, which makes the journals exact.
 */
#include "engine/app/Lifecycle.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using Scenes = EngineTest;

// Takes the journal in the very moment the load lets its caller go on, so whatever is in it
// happened before that. The journal string must outlive the task.
Task<> LoadAndNote(std::string name, std::string* journal) {
    co_await Scene::Load(std::move(name));
    *journal = Probe::TakeJournal();
}

TEST_F(Scenes, LoadingRunsAllWakesThenAllEnablesThenFirstFramesBeforeTheCallerGoesOn) {
    Define("scenes", R"(
Next:
  - {name: A, Probe: {}, children: [{name: Hidden, active: false, Probe: {}}]}
  - {name: Off, Probe: {enabled: false}}
  - {name: Early, Probe: {order: -1}})");
    Load("[{name: Old, Probe: {}}, {name: Kept, survives: true}]");
    const Ref<Node> kept = Find("Kept");
    Probe::TakeJournal();

    std::string journal;
    Start(LoadAndNote("Next", &journal));
    // The old scene goes on while the new one is expanded, and while it is built.
    Step(4);
    // Hidden is inactive and never wakes, while Off wakes but is not enabled. Wakes and enables
    // follow the order of the document; the order of -1 puts Early ahead of A only in the first
    // and frame hooks.
    EXPECT_EQ(journal,
              "Old first, Old frame, Old frame, Old frame, Old disable, Old destroy, A wake, Off wake, Early wake, A "
              "enable, Early enable, "
              "Early first, A first, Early frame, A frame");
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Name(), "Next");
}

TEST_F(Scenes, AFaultySceneLeavesTheOldOneStanding) {
    Define("scenes", "Broken: [{name: A, Probe: {target: Nowhere}}]");
    Load("- {name: Old}");
    Start(Scene::Load("Broken"));
    Step(3);
    // The fault ends only the loading task and is logged, so Step itself does not throw.
    ExpectError("test.yaml:1: there is no node 'Nowhere'");
    EXPECT_TRUE(Scene::Find("Old"));
}

TEST_F(Scenes, ALoadEndsEverythingThatTheOldSceneStarted) {
    Load("[{name: A, Probe: {}}, {name: Kept, survives: true}]");
    Probe& probe = Find<Probe>("A");
    Event<> outside;
    // Reads the probe, so a late call would fail the test and also touch a destroyed object.
    const auto touch = [&probe] { ADD_FAILURE() << probe.order; };
    outside.Subscribe(probe, touch);
    probe.After(0.5f, touch);
    tween::Move(Find("Kept"), {1, 0, 0}, 0.5f).OnComplete(probe, touch);
    tween::Sequence(probe).AppendInterval(0.5f).AppendCallback(touch);
    // Here the owner outlives the load and only the target dies, the reverse of the case above.
    tween::Sequence(owner).Append(tween::Scale(probe.GetNode(), 2, 0.5f));
    Step();

    Load("[]");
    outside.Raise();
    RunFor(1);
    // Kept survives, but its tween does not: the single Step moved it a little, whereas a tween
    // still running would have reached 1 within this second.
    EXPECT_LT(Find("Kept").Position().x, 0.1f);
}

TEST_F(Scenes, ActivationWakesInsideTheCallAndKeepsTheCreationOrder) {
    Load("[{name: A, active: false, Probe: {}}, {name: B, Probe: {}}]");
    Step();
    Probe::TakeJournal();

    Find("A").SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "A wake, A enable");
    Step();
    // A woke long after B but was created first, so its frame still comes first.
    EXPECT_EQ(Probe::TakeJournal(), "A first, A frame, B frame");

    Find("A").SetActive(false);
    Step();
    Find("A").SetActive(true);
    Step();
    // Reactivation enables again but repeats neither wake nor first.
    EXPECT_EQ(Probe::TakeJournal(), "A disable, B frame, A enable, A frame, B frame");
}

TEST_F(Scenes, AHookMayDestroyItsOwnNodeOrThrowWithoutDisturbingTheOthers) {
    Load("[{name: A, Probe: {}, children: [{name: Child, Probe: {}}]}, {name: B, Probe: {}}]");
    Step();
    Probe::TakeJournal();
    const Ref<Probe> probe = Find<Probe>("A");
    probe->onFrame = [&] {
        // Destruction waits until the frame's hooks are through: Child and B still get their
        // frame, then both nodes are disabled before either is destroyed. Child goes down with its
        // parent as well, yet is destroyed once.
        Find("A").Destroy();
        Find("Child").Destroy();
        throw std::runtime_error("oops");
    };
    Step(2);
    EXPECT_EQ(Probe::TakeJournal(),
              "A frame, Child frame, B frame, A disable, Child disable, A destroy, Child destroy, B frame");
    EXPECT_FALSE(probe);
    ExpectError("A (engine::Probe): oops");
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfZero) {
    Load(R"(
- {name: Table, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}
- {name: Flat, scale: 0}
- {name: Cup, position: [14, 2, 0]})");
    Node& cup = Find("Cup");
    cup.SetParent(&Find("Table"));
    // The cup is (4, 2, 0) away from the table. Undoing the quarter turn gives (0, 2, 4), and
    // undoing the scale of 2 gives (0, 1, 2).
    EXPECT_THAT(cup.LocalPosition(), IsNear({0, 1, 2}));
    EXPECT_THAT(cup.LocalScale(), IsNear(Vec3(0.5f)));
    EXPECT_THAT(cup.Forward(), IsNear(axis::Forward));

    Find("Table").SetPosition({0, 5, 0});
    EXPECT_THAT(cup.Position(), IsNear({4, 7, 0}));
    // A parent below its own child would close a loop, so the call is refused.
    EXPECT_THROW(Find("Table").SetParent(&cup), std::logic_error);

    cup.SetParent(&Find("Flat"));
    Find("Flat").SetLocalScale(1);
    // A scale of zero cannot be divided out, so the local position becomes zero and the local
    // scale keeps its former 0.5. Both show once Flat has a size again.
    EXPECT_THAT(cup.Position(), IsNear({}));
    EXPECT_THAT(cup.WorldScale(), IsNear(Vec3(0.5f)));
}

TEST_F(Scenes, PausingAndQuittingPersistAfterEveryOtherHandler) {
    std::string order;
    Lifecycle& lifecycle = Global<Lifecycle>();
    // Subscribed first on purpose: persisting must still come after the pause and quit handlers,
    // which may change what is to be saved.
    lifecycle.OnPersist.Subscribe(owner, [&] { order += "persist "; });
    lifecycle.OnPause.Subscribe(owner, [&](bool paused) { order += paused ? "pause " : "resume "; });
    // Stands ahead of the next handler to show that a throw stops neither that one nor the
    // persisting.
    lifecycle.OnQuitting.Subscribe(owner, [] { throw std::runtime_error("a faulty handler"); });
    lifecycle.OnQuitting.Subscribe(owner, [&] { order += "quit "; });
    application->SetFocused(false);
    application->SetFocused(true);
    Quit();
    EXPECT_EQ(order, "pause persist resume quit persist ");
    ExpectError("a faulty handler");
}

} // namespace
} // namespace engine
