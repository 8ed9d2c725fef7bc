/*
 * Holds a routine until it is started, then moves it to its owner component to run.
 */
#include "game/core/routines/RoutineItem.h"

namespace game {

RoutineItem::RoutineItem(Component& owner, Task<> routine, bool start) : owner(owner), routine(std::move(routine)) {
    if (start) Start();
}

void RoutineItem::Start() {
    // The exchange empties `routine`, so a second call starts nothing.
    if (routine) runningRoutine = owner->StartRoutine(*std::exchange(routine, std::nullopt));
}

} // namespace game
