/*
 * Checks when delayed callbacks run and what ends them: some belong to a component and stop with
 * its node, others are hosted apart from the scene. Each callback adds its letter to one string,
 * which so records both which ran and in what order.
 */
#include "game/core/pools/PoolObject.h"
#include "game/core/routines/RoutineTemplate.h"
#include "game/core/routines/RoutineWaiter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class Routines : public EngineTest {
protected:
    Callback<> Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
};

TEST_F(Routines, OwnedWaitsEndWithTheirOwnersNode) {
    Load("[{name: Owner, PoolObject: {}}]");
    auto& component = Find<PoolObject>("Owner");
    Time::SetScale(0);
    RoutineTemplate::WaitAndDoRoutine(component, 0.5f, Note('g'));
    RoutineTemplate::WaitAndDoRoutineUnscaled(component, 0.5f, Note('r'));
    RoutineTemplate::DoAfterNextFrameRoutine(component, Note('f'));
    RoutineTemplate::DoAfterNextFrameRoutine(component, Note('x')).Stop();
    RunFor(1);

    // The wait in game time is still pending, as time stood still. Switching the node off ends it,
    // and switching it on again must not revive it, though the next second would have been long
    // enough.
    component.GetNode().SetActive(false);
    component.GetNode().SetActive(true);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(heard, "fr");
}

TEST_F(Routines, HostedWaitsOutliveTheScene) {
    // Registered first, yet it has to run last, because its condition waits for the letter of the
    // delay below.
    RoutineWaiter::WaitUntil([this] { return heard.ends_with('d'); }, Note('u'));
    RoutineWaiter::Delay(1, Note('d'));
    RoutineWaiter::SkipFrame(Note('s'));
    RoutineWaiter::SkipFrame(nullptr);
    TaskHandle killed = RoutineWaiter::Delay(1, Note('x'));
    RoutineWaiter::Kill(killed);

    Load("[]");
    RunFor(2);
    EXPECT_EQ(heard, "sdu");
}

} // namespace
} // namespace game
