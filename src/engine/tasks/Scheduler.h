#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/tasks/TaskOwner.h"

namespace engine {

namespace detail {
/// One started task, with the chain of coroutines that it is inside.
struct Job {
    Promise* root = nullptr;
    Promise* current = nullptr;
    Wait* wait = nullptr;
    std::int64_t waitFrame = 0;
    std::uint32_t generation = 0;
    bool isRoutine = false;
    bool isExecuting = false;
    bool isStopped = false;
    TaskOwner* owner = nullptr;
    // The owner's other jobs.
    Job* previous = nullptr;
    Job* next = nullptr;
};
} // namespace detail

/// Resumes waiting coroutines, in the order in which they began to wait. Game code goes through `TaskOwner`.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();

    TaskHandle Start(TaskOwner& owner, Task<> task, bool isRoutine);
    void Stop(detail::Job& job);
    void StopAll(TaskOwner& owner, bool routinesOnly);
    void Run(TaskPhase phase);

private:
    friend struct Wait;
    friend bool detail::EnterCoroutine(detail::Promise*);

    bool RunPass(TaskPhase phase);
    bool IsDue(detail::Job& job);
    void Resume(detail::Job& job);
    void Detach(detail::Job& job);
    void Release(detail::Job& job);
    void Enqueue(detail::Job& job, TaskPhase phase);

    std::deque<detail::Job> jobs;
    std::vector<detail::Job*> freeJobs;
    std::array<std::vector<TaskHandle>, 4> queues;
    std::vector<TaskHandle> pass;
    detail::Job* executing = nullptr;
};

} // namespace engine
