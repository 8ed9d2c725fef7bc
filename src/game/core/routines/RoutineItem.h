#pragma once

#include "game/Prelude.h"

namespace game {

/// A routine on a component, which can be stopped. Dropping the item leaves the routine running.
class RoutineItem {
public:
    RoutineItem() = default;
    /// Without `start` the routine is kept until `Start` is called.
    RoutineItem(Component& owner, Task<> routine, bool start = true);

    void Start();
    void Stop() const { runningRoutine.Stop(); }
    bool IsRunning() const { return runningRoutine.IsRunning(); }

private:
    Ref<Component> owner;
    TaskHandle runningRoutine;
    std::optional<Task<>> routine;
};

} // namespace game
