/*
 * Gathers convex polygons in shared vertex and index arrays and draws them in the order they were
 * added. Neighbours of the same kind and texture join one run, which takes one draw call, and a
 * change of either starts another. `Flush` uploads the arrays once, steps through the runs and
 * then empties everything for the next round.
 */
#include "engine/canvas/paint/Batch.h"

namespace engine {

namespace {

// One vertex layout serves all four programs. The colour goes out twice: interpolated for the
// gradients of flat shapes and boxes, and flat for glyphs and sprites. What is passed flat must be
// the same at all corners of a polygon.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inDetail;
layout(location = 2) in vec3 inBox;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inLipColor;
layout(location = 5) in vec4 inOutlineColor;
out vec2 point;
out vec4 color;
flat out vec4 ink;
flat out vec2 detail;
flat out vec3 box;
flat out vec4 lipColor;
flat out vec4 outlineColor;

void main() {
    gl_Position = inPosition;
    point = inDetail.xy;
    detail = inDetail.zw;
    box = inBox;
    color = inColor;
    ink = inColor;
    lipColor = inLipColor;
    outlineColor = inOutlineColor;
})";

constexpr std::string_view FlatShader = R"(
in vec4 color;
out vec4 pixel;

void main() { pixel = color; })";

// `Depth` is 0.5 on the box's edge and grows by 1 for each edge width inward, so the fade runs
// from half a width outside to half a width inside. The face is looked up lower by the lip. With a
// half height of 10, no radius, an outline of 1 and a lip of 3, the point at y = -8 is looked up
// at -11, outside, and shows the lip; y = -5 is looked up at -8 and shows the face.
constexpr std::string_view BoxShader = R"(
in vec2 point;
in vec4 color;
flat in vec2 detail;
flat in vec3 box;
flat in vec4 lipColor;
flat in vec4 outlineColor;
out vec4 pixel;

float Depth(vec2 at) {
    vec2 beyond = abs(at) - box.xy;
    return box.z + 0.5 - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

void main() {
    float depth = Depth(point);
    // The face is the inside raised by the lip, which shows below it.
    float face = clamp(Depth(vec2(point.x, min(point.y - detail.y, 0.0))) - detail.x, 0.0, 1.0);
    float inside = clamp(depth - detail.x, 0.0, 1.0);
    vec4 body = mix(outlineColor, mix(lipColor, color, face), inside);
    pixel = body * smoothstep(0.0, 1.0, depth);
})";

constexpr std::string_view GlyphShader = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 ink;
flat in vec2 detail;
out vec4 pixel;

void main() { pixel = ink * clamp(texture(picture, point).r * detail.x + detail.y, 0.0, 1.0); })";

constexpr std::string_view SpriteShader = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 ink;
out vec4 pixel;

void main() { pixel = ink * texture(picture, point); })";

constexpr auto Bytes = gl::Attribute::Type::UnitByte;

} // namespace

// The programs stand in the order of `Kind`, whose value `Flush` uses as the index. The attributes
// follow the locations 0 to 5 in the vertex shader.
Batch::Batch()
    : programs{{{VertexShader, FlatShader},
                {VertexShader, BoxShader},
                {VertexShader, GlyphShader},
                {VertexShader, SpriteShader}}},
      geometry(sizeof(Vertex), {{4, offsetof(Vertex, position)},
                                {4, offsetof(Vertex, detail)},
                                {3, offsetof(Vertex, box)},
                                {4, offsetof(Vertex, color), Bytes},
                                {4, offsetof(Vertex, lipColor), Bytes},
                                {4, offsetof(Vertex, outlineColor), Bytes}}) {}

void Batch::Add(Kind kind, const gl::Texture* texture, std::span<const Vertex> corners) {
    // A polygon that was cut away entirely arrives with no corners and must not start a run.
    if (corners.size() < 3) return;
    // The run keeps a bare pointer, so the texture must outlive the next `Flush`.
    if (runs.empty() || runs.back().kind != kind || runs.back().texture != texture) runs.push_back({kind, texture});

    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan round the first corner, which is why the polygon must be convex. Five corners give 0 1
    // 2, 0 2 3 and 0 3 4, or (5 - 2) * 3 = 9 indices.
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    runs.back().indexCount += (corners.size() - 2) * 3;
}

void Batch::Flush(gl::Depth depth) {
    if (runs.empty()) return;
    gl::Apply({.blend = gl::Blend::Premultiplied, .depth = depth});
    geometry.SetVertices(vertices);
    geometry.SetIndices(indices);

    // Runs lie end to end in the index buffer, so each begins where the counts before it add up.
    std::size_t first = 0;
    for (const Run& run : runs) {
        programs[static_cast<std::size_t>(run.kind)].Use();
        if (run.texture) run.texture->Bind();
        geometry.Draw(first, run.indexCount);
        first += run.indexCount;
    }
    vertices.clear();
    indices.clear();
    runs.clear();
}

} // namespace engine
