#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/View.h"
#include "engine/render/effects/EffectLook.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// A place on a ribbon.
struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
    /// How many times the look has repeated up to here.
    float along = 0;
};

/// Gathers tinted, unlit quads and draws them in one go. All effects share `Global<EffectPainter>()`, and use it only
/// while drawing.
class EffectPainter {
public:
    EffectPainter();

    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color);
    /// The corners go round from the bottom left, by the bottom right.
    void AddQuad(const std::array<Vec3, 4>& corners, Color bottom, Color top);
    /// A band through the points that turns its face to the viewer.
    void AddRibbon(const View& view, std::span<const RibbonPoint> points);

    /// Draws what was added. With a `glow` of 0 it covers what lies behind, and with 1 it adds to it.
    void Paint(const View& view, EffectLook look, float glow);
    void Paint(const View& view, const Sprite& sprite, float glow);

    /// An empty list for a ribbon's points, which keeps its room from frame to frame.
    std::vector<RibbonPoint>& NewRibbon();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Rgba8 color;
    };

    void AddCorners(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Flush(const View& view, const gl::Program& program, const gl::Texture& texture, float glow);

    std::vector<Vertex> vertices;
    std::vector<RibbonPoint> ribbon;
    gl::Geometry geometry;
    gl::Program lookProgram;
    gl::Program spriteProgram;
    std::array<std::optional<gl::Texture>, EnumNames<EffectLook>().size()> looks;
};

} // namespace engine
