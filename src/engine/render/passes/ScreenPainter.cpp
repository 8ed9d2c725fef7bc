/*
 * Fills the target with a gradient or a picture by drawing one rectangle, whose vertices are
 * uploaded once, with one of three programs. Each program is compiled when it is first used and
 * then kept.
 */
#include "engine/render/passes/ScreenPainter.h"

#include <array>

namespace engine {

namespace {

// Maps corners from 0..1 to -1..1 and puts them at the farthest depth, which lets the sky lie
// behind everything.
constexpr const char* CoverVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 place;
void main() {
    place = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr const char* SkyFragment = R"(
in vec2 place;
uniform vec4 top;
uniform vec4 bottom;
out vec4 result;
void main() { result = vec4(mix(bottom.rgb, top.rgb, place.y), 1.0); }
)";

constexpr const char* CopyFragment = R"(
in vec2 place;
uniform sampler2D picture;
out vec4 result;
void main() { result = vec4(texture(picture, place).rgb, 1.0); }
)";

// The brightness at a pixel's four corners tells which way an edge runs; the pixel is then blurred along it only.
constexpr const char* EdgeFilterFragment = R"(
in vec2 place;
uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;

float Brightness(float x, float y) { return dot(texture(picture, place + vec2(x, y) * pixel).rgb, vec3(0.35, 0.5, 0.15)); }

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    vec2 reach = along / (max(size.x, size.y) + 0.04);
    // An edge that is nearly level or upright has long steps, and needs a longer blur.
    reach *= pixel * mix(1.3, 0.45, min(size.x, size.y) / (max(size.x, size.y) + 0.0001));
    result = vec4((texture(picture, place + reach).rgb + texture(picture, place - reach).rgb) * 0.5, 1.0);
}
)";

} // namespace

ScreenPainter::ScreenPainter() : cover(sizeof(Vec2), {{2, 0}}) {
    // Both triangles run clockwise, the winding that MeshPainter leaves set as the front.
    cover.SetVertices(std::array<Vec2, 6>{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}});
}

// The source counts only on the first call for a slot, so each slot must keep to one source.
const gl::Program& ScreenPainter::Use(std::optional<gl::Program>& program, const char* fragmentSource) {
    if (!program) program.emplace(CoverVertex, fragmentSource);
    program->Use();
    return *program;
}

void ScreenPainter::DrawSky(Color top, Color bottom) {
    // Testing without writing lets nearer meshes hide the sky, so they have to be drawn before it.
    gl::Apply({.blend = gl::Blend::Off, .depth = gl::Depth::Test});
    const gl::Program& program = Use(sky, SkyFragment);
    program.Set("top", top);
    program.Set("bottom", bottom);
    cover.Draw();
}

void ScreenPainter::DrawPicture(const gl::Texture& picture, bool smoothEdges) {
    gl::Apply({.blend = gl::Blend::Off, .depth = gl::Depth::Off});
    const gl::Program& program = smoothEdges ? Use(edgeFilter, EdgeFilterFragment) : Use(copy, CopyFragment);
    // One pixel in the picture's coordinates, 1/800 for a width of 800. Only the edge filter reads
    // it.
    program.Set("pixel", 1.0f / Vec2(picture.Size()));
    picture.Bind();
    cover.Draw();
}

} // namespace engine
