/*
 * Collects the corners of quads and ribbons in one list, then draws and empties it in Paint. The
 * list is shared, so an effect has to paint what it added before another look, sprite or glow is
 * used. The texture of a look is made when first painted and then kept, while sprites bring their
 * own. Both kinds go through Flush, which sets up all that the draw needs.
 */
#include "engine/render/effects/EffectPainter.h"

namespace engine {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 place;
out vec4 tint;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    place = uv;
    tint = color;
}
)";

// The result is premultiplied, and cover lowers its alpha but not its colour. With a glow of 1 the
// alpha is 0, so nothing behind is dimmed and the colour is simply added. Multiplying by the
// tint's alpha last fades both together.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform float cover;
in vec2 place;
in vec4 tint;
out vec4 result;
void main() {
    vec4 texel = texture(picture, place);
#ifdef SPRITE
    vec3 color = texel.rgb * tint.rgb;
#else
    vec3 color = texel.r * tint.rgb + texel.g;
#endif
    result = vec4(color, texel.a * cover) * tint.a;
}
)";

/// Red holds the share of the tint and green that of white, both times the coverage, which is in alpha.
gl::Texture MakeTexture(EffectLook look) {
    // The blurred looks are the ones that cover most pixels, and are much cheaper without mipmaps.
    const bool isBlurred = look == EffectLook::Solid || look == EffectLook::Dot || look == EffectLook::Mist;
    // Relies on the order of the enum: a look placed from Ribbon onwards is treated as a repeating
    // band.
    const bool isBand = look >= EffectLook::Ribbon;
    Bitmap bitmap(IVec2(isBlurred || isBand ? 48 : 96));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Samples at pixel centres: with 48 pixels a side, x runs from about -0.98 to 0.98.
            const LookSample sample = SampleLook(look, (Vec2(x, y) + 0.5f) / Vec2(bitmap.size) * 2.0f - 1.0f);
            // A shade of 1, a highlight of 0.25 and a coverage of 0.5 are stored as red 0.375,
            // green 0.125 and alpha 0.5.
            const Color shares{sample.shade * (1 - sample.highlight), sample.highlight, 0, 1};
            bitmap.At(x, y) = Rgba8::From(shares * sample.coverage);
        }
    }
    return {bitmap.size, bitmap.pixels.data(), {.repeat = isBand, .mipmaps = !isBlurred && !isBand}};
}

} // namespace

// The attributes follow the locations in the vertex shader, so Vertex, this list and the shader
// must change together.
EffectPainter::EffectPainter()
    : geometry(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                {2, offsetof(Vertex, uv)},
                                {4, offsetof(Vertex, color), gl::Attribute::Type::UnitByte}}),
      lookProgram(VertexShader, FragmentShader),
      spriteProgram(VertexShader, FragmentShader, "#define SPRITE\n") {}

void EffectPainter::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color) {
    AddQuad({center - halfRight - halfUp, center + halfRight - halfUp, center + halfRight + halfUp,
             center - halfRight + halfUp},
            color, color);
}

void EffectPainter::AddQuad(const std::array<Vec3, 4>& corners, Color bottom, Color top) {
    const Rgba8 low = Rgba8::From(bottom);
    const Rgba8 high = Rgba8::From(top);
    // Tested after rounding to bytes, so a quad too faint to show costs nothing.
    if (low.a == 0 && high.a == 0) return;
    AddCorners({corners[0], {0, 0}, low}, {corners[1], {1, 0}, low}, {corners[2], {1, 1}, high},
               {corners[3], {0, 1}, high});
}

void EffectPainter::AddRibbon(const View& view, std::span<const RibbonPoint> points) {
    Vertex lastLeft;
    Vertex lastRight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next, which evens out the bend at a joint. The first
        // and last points have one neighbour and use themselves in place of the other.
        const Vec3 course = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 sight = view.orthographic ? view.forward : point.position - view.position;
        // At right angles to both the course and the line of sight, so the band's flat side faces
        // the viewer.
        const Vec3 side = Normalized(Cross(course, sight)) * (point.width / 2);
        const Rgba8 color = Rgba8::From(point.color);
        const Vertex left{point.position - side, {0, point.along}, color};
        const Vertex right{point.position + side, {1, point.along}, color};
        // Each stretch starts from the very corners where the last one ended, which leaves no
        // gaps. A single point adds nothing.
        if (i > 0) AddCorners(lastLeft, lastRight, right, left);
        lastLeft = left;
        lastRight = right;
    }
}

void EffectPainter::AddCorners(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Two triangles that share the diagonal from a to c.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void EffectPainter::Paint(const View& view, EffectLook look, float glow) {
    // Returns before a texture is made, so a look that has nothing to show takes up no memory.
    if (vertices.empty()) return;
    std::optional<gl::Texture>& texture = looks[static_cast<std::size_t>(look)];
    if (!texture) texture = MakeTexture(look);
    Flush(view, lookProgram, *texture, glow);
}

void EffectPainter::Paint(const View& view, const Sprite& sprite, float glow) {
    if (!vertices.empty()) Flush(view, spriteProgram, sprite.GetTexture(), glow);
}

void EffectPainter::Flush(const View& view, const gl::Program& program, const gl::Texture& texture, float glow) {
    gl::Apply({.blend = gl::Blend::Premultiplied, .depth = gl::Depth::Test});
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("cover", 1 - glow);
    // Bound only here, as making a texture on the way may have changed the binding.
    texture.Bind();
    geometry.SetVertices(vertices);
    geometry.Draw();
    // Keeps the room for the next effect, which must find the list empty.
    vertices.clear();
}

std::vector<RibbonPoint>& EffectPainter::NewRibbon() {
    // There is just one such list, so an earlier ribbon must have been added to the quads by now.
    ribbon.clear();
    return ribbon;
}

} // namespace engine
