#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

/// Where the picture goes: `Global<Display>()`. It owns the OpenGL ES 3 context, and outlives every global that is
/// made while the application runs. Its size and the like are read from `Screen`.
class Display {
public:
    virtual ~Display() = default;

    /// True when somebody is watching, so that every frame has to be drawn.
    virtual bool IsVisible() const = 0;

    /// Makes the context current, creating it if need be. Framebuffer 0 is then `Screen::Size()` large, with 8 bits a
    /// colour, depth and stencil, and without multisampling. Throws when there is no OpenGL ES 3.
    virtual void MakeCurrent() = 0;
    /// Shows what was drawn into framebuffer 0.
    virtual void Present() = 0;

    /// For the application, at a frame's start: brings `Screen` up to date and queues what was pressed in `Input`.
    virtual void Update() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

} // namespace engine
