#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

/// What a coroutine can `co_await`, besides another `Task`, a `TaskHandle` and a `Tween`.
namespace engine {

/// The moments of a frame at which waiting coroutines go on.
enum class TaskPhase {
    PhysicsStep,
    /// After every `OnFrame`.
    Frame,
    /// After the tweens: for whoever waits for other work to end, so that no frame is lost between the two.
    Join,
    /// After drawing.
    EndOfFrame,
};

/// Suspends a coroutine until a phase in which `isOver` says so.
struct Wait {
    TaskPhase phase = TaskPhase::Frame;
    /// Empty for "the first time the phase comes".
    bool (*isOver)(Wait&) = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}
};

struct TimeWait : Wait {
    double deadline = 0;
};

template <class Condition>
struct ConditionWait : Wait {
    ConditionWait(TaskPhase phase, Condition condition)
        : Wait{phase, [](Wait& self) { return static_cast<ConditionWait&>(self).await_ready(); }},
          condition(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(condition()); }

    Condition condition;
};

[[nodiscard]] inline Wait NextFrame() {
    return {TaskPhase::Frame};
}
[[nodiscard]] inline Wait NextPhysicsStep() {
    return {TaskPhase::PhysicsStep};
}
[[nodiscard]] inline Wait EndOfFrame() {
    return {TaskPhase::EndOfFrame};
}

/// Waits in game time. A wait of 0 s or less takes one frame.
[[nodiscard]] TimeWait Delay(float seconds);
/// Waits in real time, whatever the time scale.
[[nodiscard]] TimeWait DelayRealtime(float seconds);

/// Tests the condition at once, and then once a frame.
template <class Condition>
[[nodiscard]] ConditionWait<Condition> WaitUntil(Condition condition) {
    return {TaskPhase::Frame, std::move(condition)};
}

/// Runs the tasks side by side and ends when all have. The first exception among them is then passed on.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... More>
Task<> WhenAll(Task<> first, More... more) {
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(more)), ...);
    return WhenAll(std::move(tasks));
}

/// Ends in the frame in which the event is next raised: `co_await Raised(&door->OnOpened)`.
template <class... Args>
Task<> Raised(Event<Args...>* event) {
    Object listener;
    bool raised = false;
    event->SubscribeOnce(listener, [&raised] { raised = true; });
    co_await ConditionWait(TaskPhase::Join, [&raised] { return raised; });
}

} // namespace engine
