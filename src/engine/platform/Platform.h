#pragma once

#include <memory>

#include "engine/platform/Clock.h"

namespace engine {

/// The devices that an application runs on. A program fills this in, and the application takes it over.
struct Platform {
    std::unique_ptr<Clock> clock;
};

} // namespace engine
