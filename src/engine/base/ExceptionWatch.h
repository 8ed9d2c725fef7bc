#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace engine {

/// Tells of the exceptions that are logged: `Global<ExceptionWatch>()`.
struct ExceptionWatch {
    /// With the exception's message, and the piece of work that it ended.
    Event<std::string_view, std::string_view> OnLogged;
};

} // namespace engine
