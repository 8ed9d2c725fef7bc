/*
 * Keeps a component's flags in step with its node and runs its hooks. `UpdateRunning` compares
 * what the flags ask for with `running` and calls a hook just on a change, while `Call` logs what
 * a hook throws so that the caller carries on.
 */
#include "engine/scene/Component.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) UpdateRunning();
}

TaskHandle Component::StartRoutine(Task<> routine) {
    return node->IsLive() ? Global<Scheduler>().Start(*this, std::move(routine), true) : TaskHandle();
}

void Component::StopRoutines() {
    Global<Scheduler>().StopAll(*this, true);
}

std::string Component::LogName() const {
    return fmt::format("{} ({})", node->Path(), TaskOwner::LogName());
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::CurrentException(LogName());
    }
}

void Component::Wake() {
    if (awake || doomed || !node->IsLive()) return;
    // Set before the hook, so that one that throws or leads back here is not run twice.
    awake = true;
    Call(&Component::OnWake);
}

void Component::UpdateRunning() {
    const bool shouldRun = awake && enabled && !doomed && node->IsLive();
    if (running == shouldRun) return;
    // Changed first, so that `SetEnabled` within the hook compares against the new state.
    running = shouldRun;
    if (running) Global<ComponentRunner>().Add(*this);
    Call(running ? &Component::OnEnabled : &Component::OnDisabled);
}

} // namespace engine
