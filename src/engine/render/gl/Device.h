#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// What the helpers remember about the context, to skip calls that change nothing. It exists from the first drawing
/// on and ends before the display does; objects that outlive it go with the context.
struct Device {
    std::optional<State> state;
    unsigned program = 0;
    DrawStatistics statistics;
};

} // namespace engine::gl
