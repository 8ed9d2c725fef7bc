#pragma once

#include <string_view>
#include <thread>

#include "engine/base/Event.h"

namespace engine {

/// Tells of the exceptions that the main thread logs: `Global<ExceptionWatch>()`.
struct ExceptionWatch {
    /// With the exception's message, and the piece of work that it ended.
    Event<std::string_view, std::string_view> OnLogged;
};

} // namespace engine
