#pragma once

#include "game/Prelude.h"

namespace game {

/// The host of routines that belong to no scene and go on across scene loads. What such a routine captures must be
/// held by `Ref`.
class RoutineManager final : public TaskOwner {
public:
    static TaskHandle Begin(Task<> routine) { return Global<RoutineManager>().StartTask(std::move(routine)); }
    static void Begin(Task<> routine, TaskHandle& handle) { handle = Begin(std::move(routine)); }

    /// Also clears the handle.
    static void Stop(TaskHandle& handle) { std::exchange(handle, {}).Stop(); }
};

} // namespace game
