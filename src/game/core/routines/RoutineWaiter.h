#pragma once

#include "game/Prelude.h"

namespace game {

/// Runs an action later, whatever becomes of the scene meanwhile. What the callbacks capture must be held by `Ref`.
namespace RoutineWaiter {

/// Tests the condition at once, and then once a frame.
TaskHandle WaitUntil(Callback<bool()> condition, Callback<> onComplete);
/// At the end of this frame, after drawing.
TaskHandle SkipFrame(Callback<> onComplete);
/// After this much game time.
TaskHandle Delay(float seconds, Callback<> onComplete);
void Kill(TaskHandle& handle);

} // namespace RoutineWaiter

} // namespace game
