/*
 * Builds one-shot delayed actions: each function joins a wait and an action through `WaitAndDo`
 * and returns an item whose routine has already been started.
 */
#include "game/core/routines/RoutineTemplate.h"

namespace game {

RoutineItem RoutineTemplate::WaitAndDoRoutine(Component& owner, float seconds, Callback<> action) {
    return {owner, WaitAndDo(Delay(seconds), std::move(action))};
}

RoutineItem RoutineTemplate::WaitAndDoRoutineUnscaled(Component& owner, float seconds, Callback<> action) {
    constexpr float ShortestWait = 0.001f;
    // Zero or negative `seconds` become 0.001 here.
    return {owner, WaitAndDo(DelayRealtime(std::max(seconds, ShortestWait)), std::move(action))};
}

RoutineItem RoutineTemplate::DoAfterNextFrameRoutine(Component& owner, Callback<> action) {
    return {owner, WaitAndDo(NextFrame(), std::move(action))};
}

} // namespace game
