/*
 * Runs coroutines frame by frame and checks when each wait ends and what stops a task early.
 * Coroutines append to notes as they get past their waits, so the string records both order and
 * absence. A task runs at once up to its first wait, and from there on its life depends on its
 * owner, its handle and the objects whose methods it awaits.
 */
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

class Tasks : public EngineTest {
protected:
    // Takes the awaitable by value, so it lives in the coroutine for as long as the wait lasts.
    template <class Awaitable>
    Task<> NoteAfter(Awaitable wait, std::string note) {
        co_await wait;
        notes += note;
    }

    // Notes once at the start and then once a frame without end, so a missing note shows that it
    // was stopped from outside.
    Task<> Tick(std::string note) {
        while (true) {
            notes += note;
            co_await NextFrame();
        }
    }

    static Task<> FailAfter(float seconds) {
        co_await Delay(seconds);
        throw std::runtime_error("the spell fizzled");
    }

    std::string notes;
};

/// A plain object whose coroutines touch its members, so that the sanitizer sees one that outlives it.
struct Worker : TaskOwner {
    // Counts on the heap, through a member: resuming after the worker's death would read freed
    // memory. The first count comes before any wait, so Count(5) waits four frames.
    Task<int> Count(int frames) {
        while (++*steps < frames) co_await NextFrame();
        co_return *steps;
    }

    Task<> DeleteSelf(std::unique_ptr<Worker>* holder, std::string* notes) {
        // Lives in the coroutine, not in the worker, and must stay readable after the worker is
        // gone.
        const std::string local(100, 'x');
        co_await NextFrame();
        // Destroys the object whose method is running. From here only locals and the pointers
        // passed in may be used, and the next wait does not return.
        holder->reset();
        *notes += local.back();
        co_await NextFrame();
        *notes += "too late";
    }

    std::unique_ptr<int> steps = std::make_unique<int>(0);
};

TEST_F(Tasks, EachWaitEndsInItsOwnFrameAndPhase) {
    Start(NoteAfter(EndOfFrame(), "end "));
    Start(NoteAfter(Delay(0), "zero "));
    Start(NoteAfter(NextPhysicsStep(), "physics "));
    Start(NoteAfter(WaitUntil([] { return true; }), "now "));
    Start(NoteAfter(Delay(1), "second"));
    Step(1, 0.025);
    // The condition already holds, so that wait ends inside Start; the others end in the order of
    // the frame's phases, not of their starts.
    EXPECT_EQ(notes, "now physics zero end ");
    // This brings the total to 39 frames of 0.025 s, or 0.975 s, one short of the full second.
    Step(38, 0.025);
    EXPECT_FALSE(notes.ends_with("second"));
    Step(1, 0.025);
    EXPECT_TRUE(notes.ends_with("second"));
}

TEST_F(Tasks, OnlyRealTimeAndFramesPassAtTimeScaleZero) {
    Time::SetScale(0);
    Start(NoteAfter(Delay(0.1f), "game "));
    Start(NoteAfter(NextPhysicsStep(), "physics "));
    Start(NoteAfter(DelayRealtime(0.5f), "real "));
    Start(NoteAfter(NextFrame(), "frame "));
    RunFor(1);
    EXPECT_EQ(notes, "frame real ");

    Time::SetScale(1);
    Step(1, 10);
    // Game time stood still until now and takes at most a third of a second from one frame,
    // however long. Real time counts it in full: 1 + 10.
    EXPECT_NEAR(Time::Now(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(Time::Realtime(), 11, 1e-6);
}

TEST_F(Tasks, AWaitBegunInOnFrameTakesAWholeFrame) {
    Load("- {name: A, Probe: {}}");
    Find<Probe>("A").onFrame = [&] { Start(NoteAfter(NextFrame(), "x")); };
    Step();
    // The wait began during this frame and must not end in it.
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "x");
}

TEST_F(Tasks, DeactivationEndsRoutinesForGoodButNotTasks) {
    Load("- {name: Parent, children: [{name: A, Probe: {}}]}");
    Probe& probe = Find<Probe>("A");
    probe.StartRoutine(Tick("r"));
    probe.StartTask(Tick("t"));
    probe.SetEnabled(false);
    Step();
    // One note each from the start and one from the frame: disabling the component stops neither.
    EXPECT_EQ(notes, "rtrt");

    Find("Parent").SetActive(false);
    // On an inactive node the coroutine does not even run to its first wait, so nothing is noted.
    EXPECT_FALSE(probe.StartRoutine(Tick("never")).IsRunning());
    Find("Parent").SetActive(true);
    Step(2);
    // Two frames add only t, since activating the parent again does not bring the routine back.
    EXPECT_EQ(notes, "rtrttt");
}

TEST_F(Tasks, AnOwnerDestroyedInsideItsOwnCoroutineEndsItAtTheNextWait) {
    auto worker = std::make_unique<Worker>();
    worker->StartTask(NoteAfter(worker->Count(100), "counted"));
    const TaskHandle handle = worker->StartTask(worker->DeleteSelf(&worker, &notes));
    Step(5);
    EXPECT_EQ(notes, "x");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Tasks, AwaitingAMethodOfAnObjectThatDiesEndsTheCaller) {
    auto worker = std::make_unique<Worker>();
    // The fixture owns this task, but it awaits a method of the worker. Once the worker dies no
    // result can come, so the caller ends too and does not hang.
    const TaskHandle handle = Start(NoteAfter(worker->Count(5), "counted"));
    Step();
    worker.reset();
    Step(10);
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Tasks, WhenAllEndsWithTheLastAndStopsWithItsOwner) {
    Start(NoteAfter(WhenAll(NoteAfter(Delay(0.5f), "b"), NoteAfter(Delay(0.2f), "a")), "!"));
    RunFor(0.5);
    // The shorter wait ends first, and the mark follows in the same frame as the longer one.
    EXPECT_EQ(notes, "ab!");

    // Both have noted once before Stop is reached, hence a single c and d.
    Start(WhenAll(Tick("c"), Tick("d"))).Stop();
    Step(3);
    EXPECT_EQ(notes, "ab!cd");
}

TEST_F(Tasks, AnEventResumesItsWaiterInTheSameFrame) {
    Load("- {name: A, Probe: {}}");
    Probe& probe = Find<Probe>("A");
    Start(NoteAfter(Raised(&probe.OnPoked), "poked"));
    Step(3);
    EXPECT_EQ(notes, "");
    probe.onFrame = [&] { probe.OnPoked.Raise(); };
    Step();
    EXPECT_EQ(notes, "poked");
}

TEST_F(Tasks, AnExceptionIsLoggedWithThePathAndEndsThatTaskAlone) {
    Load("- {name: Tower, children: [{name: Bell, Probe: {}}]}");
    Probe& probe = Find<Probe>("Bell");
    probe.StartTask(NoteAfter(WhenAll(FailAfter(0.1f), NoteAfter(Delay(0.2f), "sibling ")), "after failure "));
    probe.StartTask(NoteAfter(Delay(0.3f), "other"));
    RunFor(1);
    // The failure at 0.1 s does not cut off the sibling, which finishes at 0.2 s; only the code
    // after WhenAll is skipped.
    EXPECT_EQ(notes, "sibling other");
    ExpectError("Tower/Bell (engine::Probe): the spell fizzled");
}

} // namespace
} // namespace engine
