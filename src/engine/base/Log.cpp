/*
 * Writes each line to standard error and keeps the newest in memory, with running counts, all
 * under one mutex. The state belongs to the process and not to `Global`, so logging works before,
 * between and after applications.
 */
#include "engine/base/Log.h"

#include <deque>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/base/ExceptionWatch.h"
#include "engine/base/Global.h"

namespace engine {

namespace {

constexpr std::size_t RecentLines = 500;

struct LogState {
    LogState() { output.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    std::mutex mutex;
    // The sink has no lock of its own (`_st`), so it must be used only while `mutex` is held.
    spdlog::logger output{"log", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::deque<LogLine> recent;
    int lines = 0;
    int errors = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum OutputLevel(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

void Log::Write(LogLevel level, std::string text) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    // Passed as a finished string, not as a format, so braces in the text are printed as they are.
    // This must come before `text` is moved from below.
    state.output.log(OutputLevel(level), spdlog::string_view_t(text));
    ++state.lines;
    if (level == LogLevel::Error) ++state.errors;
    // After 501 lines `Recent` returns 500, while `LineCount` still says 501.
    if (state.recent.size() == RecentLines) state.recent.pop_front();
    state.recent.push_back({level, std::move(text)});
}

void Log::CurrentException(std::string_view where) {
    std::string message;
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this ends
        // the process.
        throw;
    } catch (const std::exception& exception) {
        message = exception.what();
    } catch (...) {
        message = "unknown exception";
    }
    Error("{}: {}", where, message);
    // `Error` has released the mutex by now, so a handler may log too. `FindGlobal` makes nothing,
    // and so does not throw when no application is running.
    if (const ExceptionWatch* watch = FindGlobal<ExceptionWatch>()) watch->OnLogged.Raise(message, where);
}

std::vector<LogLine> Log::Recent() {
    const std::scoped_lock lock(State().mutex);
    return {State().recent.begin(), State().recent.end()};
}

int Log::LineCount() {
    const std::scoped_lock lock(State().mutex);
    return State().lines;
}

int Log::ErrorCount() {
    const std::scoped_lock lock(State().mutex);
    return State().errors;
}

void Log::Reset() {
    const std::scoped_lock lock(State().mutex);
    State().recent.clear();
    State().lines = State().errors = 0;
}

} // namespace engine
