#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace detail {
struct Job;
}

/// Names a started task or routine. Dropping the handle leaves the work running; awaiting it waits for its end.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    /// Ends the work at its present wait. Work that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return ConditionWait(TaskPhase::Join, [handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Scheduler;

    detail::Job* job = nullptr;
    std::uint32_t generation = 0;
};

/// An object that can start tasks. They end with it; one that throws is logged and ends alone.
class TaskOwner : public Object {
public:
    ~TaskOwner() override;

    TaskHandle StartTask(Task<> task);
    /// Runs `action` after this much game time, as a task.
    TaskHandle After(float seconds, Callback<> action);
    /// Stops everything that this object has started.
    void StopTasks();

    /// How the log names this object.
    virtual std::string LogName() const;

private:
    friend class Scheduler;

    detail::Job* jobs = nullptr;
};

} // namespace engine
