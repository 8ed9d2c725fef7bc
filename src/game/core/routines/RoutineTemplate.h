#pragma once

#include "game/Prelude.h"
#include "game/core/routines/RoutineItem.h"

namespace game {

/// Runs an action later, as a routine of `owner`: never, if the owner's node is deactivated or destroyed first.
namespace RoutineTemplate {

/// After this much game time.
RoutineItem WaitAndDoRoutine(Component& owner, float seconds, Callback<> action);
/// After this much real time.
RoutineItem WaitAndDoRoutineUnscaled(Component& owner, float seconds, Callback<> action);
RoutineItem DoAfterNextFrameRoutine(Component& owner, Callback<> action);

} // namespace RoutineTemplate

/// Waits for `wait`, then calls the action if there is one.
template <std::derived_from<Wait> AnyWait>
Task<> WaitAndDo(AnyWait wait, Callback<> action) {
    co_await wait;
    if (action) action();
}

} // namespace game
