/*
 * Runs tasks as jobs that sit in reusable slots. `Start` resumes a job at once; when its coroutine
 * waits, `Wait::await_suspend` queues it under a phase, and `Run` later resumes those in that
 * phase that are due. Queues and handles refer to a slot together with its generation, which
 * `Release` raises, so whatever still points to an ended job is recognised as stale. Stopping
 * takes a job from its owner at once, but its frame is freed only when it is not executing.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

using detail::Job;

namespace {

/// Ends a frame in which tasks keep waking each other; they go on in the next.
constexpr int MaxJoinPasses = 32;

void LogFailure(const Job& job) {
    Log::CurrentException(job.owner ? job.owner->LogName() : "a stopped task");
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<>) {
    Scheduler& scheduler = Global<Scheduler>();
    Job& job = *scheduler.executing;
    job.wait = this;
    job.waitFrame = Time::Frame();
    scheduler.Enqueue(job, phase);
}

bool detail::EnterCoroutine(Promise* promise) {
    Scheduler& scheduler = Global<Scheduler>();
    Job& job = *scheduler.executing;
    job.current = promise;
    // The job is executing here, so `Stop` only marks and detaches it. The false result makes the
    // awaiting code hand control back to `Resume`, which frees the frames.
    if (promise->self.IsExpired()) scheduler.Stop(job);
    return !job.isStopped;
}

Scheduler::~Scheduler() {
    for (Job& job : jobs) {
        if (job.root) Stop(job);
    }
}

TaskHandle Scheduler::Start(TaskOwner& owner, Task<> task, bool isRoutine) {
    if (task.promise->self.IsExpired()) return {};
    // A deque does not move its elements when it grows at the end, so pointers to jobs stay valid.
    if (freeJobs.empty()) freeJobs.push_back(&jobs.emplace_back());
    Job& job = *freeJobs.back();
    freeJobs.pop_back();

    job.root = job.current = std::exchange(task.promise, nullptr);
    job.isRoutine = isRoutine;
    job.isStopped = false;
    job.owner = &owner;
    job.previous = nullptr;
    job.next = std::exchange(owner.jobs, &job);
    if (job.next) job.next->previous = &job;

    TaskHandle handle;
    handle.job = &job;
    // Must be read before `Resume`. A task that ends without waiting is released in there: the
    // slot goes from generation 3 to 4, say, and the returned handle, holding 3, rightly reports
    // that nothing is running.
    handle.generation = job.generation;
    Resume(job);
    return handle;
}

void Scheduler::Stop(Job& job) {
    if (job.isStopped) return;
    job.isStopped = true;
    Detach(job);
    // A frame that is executing cannot be freed; `Resume` does it when it gets control back.
    if (!job.isExecuting) Release(job);
}

void Scheduler::StopAll(TaskOwner& owner, bool routinesOnly) {
    for (Job* job = owner.jobs; job;) {
        if (routinesOnly && !job->isRoutine) {
            job = job->next;
        } else {
            Stop(*job);
            // Freeing the frame ran destructors, which may have changed the list.
            job = owner.jobs;
        }
    }
}

void Scheduler::Run(TaskPhase phase) {
    const int passes = phase == TaskPhase::Join ? MaxJoinPasses : 1;
    for (int i = 0; i < passes && RunPass(phase); ++i) {
    }
}

bool Scheduler::RunPass(TaskPhase phase) {
    std::vector<TaskHandle>& queue = queues[static_cast<std::size_t>(phase)];
    // The pass works on a copy, as resumed jobs add their next waits to the queue meanwhile.
    pass.assign(queue.begin(), queue.end());
    queue.clear();

    // A wait that began earlier in this frame has not had its frame yet.
    const std::int64_t tooNew = phase == TaskPhase::Frame ? Time::Frame() : -1;
    bool resumedAny = false;
    for (const TaskHandle& handle : pass) {
        Job& job = *handle.job;
        // Drops the entry of a job that has ended, even if its slot already serves another task.
        if (job.generation != handle.generation) continue;
        if (job.waitFrame != tooNew && IsDue(job)) {
            Resume(job);
            resumedAny = true;
        } else if (job.generation == handle.generation) {
            queue.push_back(handle);
        }
    }
    return resumedAny;
}

bool Scheduler::IsDue(Job& job) {
    for (const detail::Promise* promise = job.current; promise; promise = promise->caller) {
        if (promise->self.IsExpired()) {
            Stop(job);
            return false;
        }
    }
    if (!job.wait->isOver) return true;

    bool isOver = false;
    // The condition may stop its own job. The mark keeps the frame, in which the wait lives, from
    // being freed during the call; the release follows below.
    job.isExecuting = true;
    try {
        isOver = job.wait->isOver(*job.wait);
    } catch (...) {
        LogFailure(job);
        Stop(job);
    }
    job.isExecuting = false;
    if (!job.isStopped) return isOver;
    Release(job);
    return false;
}

void Scheduler::Resume(Job& job) {
    Job* const outer = std::exchange(executing, &job);
    job.isExecuting = true;
    job.current->handle.resume();
    executing = outer;

    if (job.root->handle.done()) {
        try {
            if (job.root->exception) std::rethrow_exception(job.root->exception);
        } catch (...) {
            LogFailure(job);
        }
        // Comes after the logging, which needs the owner that `Stop` clears. The job still counts
        // as executing, so it is released just once, below.
        Stop(job);
    }
    job.isExecuting = false;
    if (job.isStopped) Release(job);
}

void Scheduler::Detach(Job& job) {
    (job.previous ? job.previous->next : job.owner->jobs) = job.next;
    if (job.next) job.next->previous = job.previous;
    job.owner = nullptr;
}

void Scheduler::Release(Job& job) {
    ++job.generation;
    // Destroying the root frame also destroys the tasks held in it, and so the whole chain of
    // awaited coroutines. The slot is offered for reuse only afterwards, so a task started by a
    // destructor gets another one.
    std::exchange(job.root, nullptr)->handle.destroy();
    freeJobs.push_back(&job);
}

void Scheduler::Enqueue(Job& job, TaskPhase phase) {
    TaskHandle& handle = queues[static_cast<std::size_t>(phase)].emplace_back();
    handle.job = &job;
    handle.generation = job.generation;
}

} // namespace engine
