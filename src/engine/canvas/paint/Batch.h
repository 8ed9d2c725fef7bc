#pragma once

#include <array>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// Collects a canvas's triangles in one buffer, and draws each run of a kind with one call. Every kind has a shader of
/// its own, since a software rasteriser pays for all branches of a shared one.
class Batch {
public:
    enum class Kind { Flat, Box, Glyph, Sprite };

    /// Colours are premultiplied.
    struct Vertex {
        Vec4 position;
        /// Texture coordinates; for a glyph then the slope and offset that turn its field into coverage. For a box the
        /// point from its middle, then the outline and the lip.
        Vec4 detail;
        /// Half a box's size without its corners, and their radius. A box is measured in widths of its soft edge.
        Vec3 box;
        Rgba8 color;
        Rgba8 lipColor;
        Rgba8 outlineColor;
    };

    Batch();

    /// Adds a convex polygon.
    void Add(Kind kind, const gl::Texture* texture, std::span<const Vertex> corners);
    /// Draws all that was added, and forgets it.
    void Flush(gl::Depth depth);

private:
    struct Run {
        Kind kind;
        const gl::Texture* texture;
        std::size_t indexCount = 0;
    };

    std::array<gl::Program, 4> programs;
    gl::Geometry geometry;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

} // namespace engine
