/*
 * Passes an owner's requests on to the scheduler, which keeps the owner's list of jobs.
 */
#include "engine/tasks/TaskOwner.h"

#include "engine/base/Global.h"
#include "engine/base/Names.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

namespace {

// The action is taken by value, so it lives in the coroutine's frame until the delay is over.
Task<> RunAfter(float seconds, Callback<> action) {
    co_await Delay(seconds);
    action();
}

} // namespace

bool TaskHandle::IsRunning() const {
    // A job stopped while executing keeps its generation until control returns, hence the separate
    // flag.
    return job && job->generation == generation && !job->isStopped;
}

void TaskHandle::Stop() const {
    if (IsRunning()) Global<Scheduler>().Stop(*job);
}

TaskOwner::~TaskOwner() {
    StopTasks();
}

TaskHandle TaskOwner::StartTask(Task<> task) {
    return Global<Scheduler>().Start(*this, std::move(task), false);
}

TaskHandle TaskOwner::After(float seconds, Callback<> action) {
    return StartTask(RunAfter(seconds, std::move(action)));
}

void TaskOwner::StopTasks() {
    if (jobs) Global<Scheduler>().StopAll(*this, false);
}

std::string TaskOwner::LogName() const {
    return TypeName(typeid(*this));
}

} // namespace engine
