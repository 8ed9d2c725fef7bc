/*
 * Joins a wait and a callback into one task and starts it on the global `RoutineManager`, so no
 * component owns it. The returned handle is what `Kill` takes to stop it.
 */
#include "game/core/routines/RoutineWaiter.h"

#include "game/core/routines/RoutineManager.h"
#include "game/core/routines/RoutineTemplate.h"

namespace game {

TaskHandle RoutineWaiter::WaitUntil(Callback<bool()> condition, Callback<> onComplete) {
    // Without `engine::` the name would find this function instead of the wait.
    return RoutineManager::Begin(WaitAndDo(engine::WaitUntil(std::move(condition)), std::move(onComplete)));
}

TaskHandle RoutineWaiter::SkipFrame(Callback<> onComplete) {
    return RoutineManager::Begin(WaitAndDo(EndOfFrame(), std::move(onComplete)));
}

TaskHandle RoutineWaiter::Delay(float seconds, Callback<> onComplete) {
    return RoutineManager::Begin(WaitAndDo(engine::Delay(seconds), std::move(onComplete)));
}

void RoutineWaiter::Kill(TaskHandle& handle) {
    RoutineManager::Stop(handle);
}

} // namespace game
