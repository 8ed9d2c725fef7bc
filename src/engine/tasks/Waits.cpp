#include "engine/tasks/Waits.h"

#include "engine/base/Time.h"
#include "engine/tasks/TaskOwner.h"

namespace engine {

namespace {

/// Sixty frames of 1/60 s must end a wait of 1 s, whichever way their sum was rounded.
constexpr double Tolerance = 0.00001;

template <double (*Now)()>
TimeWait WaitOnClock(float seconds) {
    return {{TaskPhase::Frame, [](Wait& wait) { return Now() >= static_cast<TimeWait&>(wait).deadline; }},
            Now() + seconds - Tolerance};
}

Task<> KeepFirstException(Task<> task, std::exception_ptr* first) {
    try {
        co_await task;
    } catch (...) {
        if (!*first) *first = std::current_exception();
    }
}

} // namespace

TimeWait Delay(float seconds) {
    return WaitOnClock<Time::Now>(seconds);
}

TimeWait DelayRealtime(float seconds) {
    return WaitOnClock<Time::Realtime>(seconds);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr exception;
    // Lives in this frame, so the tasks stop when the one that awaits them does.
    TaskOwner group;
    std::vector<TaskHandle> started;
    started.reserve(tasks.size());
    for (Task<>& task : tasks) started.push_back(group.StartTask(KeepFirstException(std::move(task), &exception)));
    for (const TaskHandle& handle : started) co_await handle;
    if (exception) std::rethrow_exception(exception);
}

} // namespace engine
