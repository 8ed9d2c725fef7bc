#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The process's log: standard error, plus the most recent lines in memory. Safe on any thread.
/// An error is a fault of the game or its content; trouble outside (a full disk, no network) is a warning.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogLevel level, std::string text);

    /// Inside a `catch`: logs the exception as an error of `where`.
    static void CurrentException(std::string_view where);

    /// The last few hundred lines, oldest first.
    static std::vector<LogLine> Recent();
    static int LineCount();
    static int ErrorCount();
    /// Forgets the recent lines and both counts.
    static void Reset();
};

} // namespace engine
