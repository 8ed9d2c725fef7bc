#pragma once

#include <optional>

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// Draws what covers the whole target.
class ScreenPainter {
public:
    ScreenPainter();

    /// A gradient, wherever nothing solid has been drawn.
    void DrawSky(Color top, Color bottom);
    /// Stretches a picture over the target, smoothing its stepped edges if asked to.
    void DrawPicture(const gl::Texture& picture, bool smoothEdges);

private:
    const gl::Program& Use(std::optional<gl::Program>& program, const char* fragmentSource);

    gl::Geometry cover;
    std::optional<gl::Program> sky;
    std::optional<gl::Program> copy;
    std::optional<gl::Program> edgeFilter;
};

} // namespace engine
