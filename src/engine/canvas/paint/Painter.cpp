#include "engine/canvas/paint/Painter.h"

#include "engine/canvas/Projection.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

/// From this many pixels on, the plain middle of a box is worth a draw call with a cheaper shader.
constexpr float LargeArea = 12000;
/// In pixels. A little more than one, since the box shader eases it.
constexpr float EdgeWidth = 1.3f;

Rect Grown(Rect rect, float by) {
    return {rect.position - by, rect.size + 2 * by};
}

/// Keeps what lies up to half a turn further round than the hand at `turns`; `sense` is 1 for clockwise and else -1.
Vec3 HandLine(Vec2 center, float turns, float sense) {
    const Vec2 normal{std::cos(turns * 2 * Pi) * sense, -std::sin(turns * 2 * Pi)};
    return {normal, -Dot(normal, center)};
}

} // namespace

void Painter::Begin(const Appearance& element, const Cutout& visiblePart) {
    toClip = element.toClip;
    tint = element.tint;
    cutout = visiblePart;
    pixelsPerUnit = PixelsPerUnit(toClip, element.rect.Center());

    const auto row = [this](int index) { return Vec3(toClip[0][index], toClip[1][index], toClip[3][index]); };
    const Vec2 min = element.clip.position / Vec2(Screen::Size()) * 2.0f - 1.0f;
    const Vec2 max = element.clip.Max() / Vec2(Screen::Size()) * 2.0f - 1.0f;
    clipLines = {row(0) - min.x * row(3), row(1) - min.y * row(3), max.x * row(3) - row(0), max.y * row(3) - row(1)};
}

template <class Shade>
void Painter::Add(Batch::Kind kind, const gl::Texture* texture, Polygon polygon, const Shade& shade) {
    for (const Vec3& line : clipLines) polygon.Cut(line);
    if (cutout.window) polygon.Cut(*cutout.window);

    const auto emit = [&](const Polygon& piece) {
        corners.clear();
        for (const Vec2& point : piece.Corners()) {
            corners.push_back(shade(point));
            corners.back().position = toClip * Vec4(point, 0, 1);
        }
        batch.Add(kind, texture, corners);
    };
    if (!cutout.sector) return emit(polygon);

    // A slice of more than half a turn is not convex, so each half is cut by itself.
    const auto [center, turns] = *cutout.sector;
    const float sense = std::copysign(1.0f, turns);
    for (const float from : {0.0f, 0.5f}) {
        if (std::abs(turns) <= from) break;
        Polygon piece = polygon;
        piece.Cut(HandLine(center, from, sense));
        if (std::abs(turns) < from + 0.5f) piece.Cut(-HandLine(center, std::abs(turns), sense));
        emit(piece);
    }
}

Rgba8 Painter::Ink(Color color) const {
    color = color * tint;
    const float alpha = Clamp01(color.a);
    return Rgba8::From((color * alpha).WithAlpha(alpha));
}

void Painter::AddBox(const Box& box) {
    if (!(pixelsPerUnit > 0)) return;
    // A square box covers its outermost pixels fully, or the game would glint round the rim of a curtain.
    const float edge = std::max(box.softness, (box.radius > 0 ? EdgeWidth : 1) / pixelsPerUnit);
    const Vec2 center = box.rect.Center();
    const Vec2 straight = box.rect.size * 0.5f - box.radius;
    const Rgba8 lipInk = Ink(box.lipColor);
    const Rgba8 outlineInk = Ink(box.outlineColor);
    // Without an outline or a lip the shader is given ones that lie outside the box, so that they leave no fringe.
    const float outline = box.outline > 0 ? box.outline / edge : -1;
    const float lip = box.lip > 0 ? box.lip / edge : -2;

    const auto shade = [&](Vec2 point) {
        const float height = (point.y - box.rect.position.y) / box.rect.size.y;
        return Batch::Vertex{.detail = {(point - center) / edge, outline, lip},
                             .box = Vec3(straight, box.radius) / edge,
                             .color = Ink(Lerp(box.bottom, box.top, height)),
                             .lipColor = lipInk,
                             .outlineColor = outlineInk};
    };

    const Polygon outer(Grown(box.rect, edge / 2));
    // A rounded corner reaches three tenths of its radius inward along the diagonal.
    const Rect middle = Grown(box.rect, -(box.radius * 0.3f + box.outline + box.lip + edge));
    if (!HasArea(middle) || middle.size.x * middle.size.y * pixelsPerUnit * pixelsPerUnit < LargeArea) {
        return Add(Batch::Kind::Box, nullptr, outer, shade);
    }

    const Polygon inner(middle);
    if (!box.isMiddleHidden && (box.top.a > 0 || box.bottom.a > 0)) Add(Batch::Kind::Flat, nullptr, inner, shade);
    for (std::size_t side = 0; side < 4; ++side) {
        const std::size_t next = (side + 1) % 4;
        Add(Batch::Kind::Box, nullptr,
            {outer.Corners()[side], outer.Corners()[next], inner.Corners()[next], inner.Corners()[side]}, shade);
    }
}

void Painter::AddSprite(const Sprite& sprite, Rect rect, Color color) {
    const Rgba8 ink = Ink(color);
    Add(Batch::Kind::Sprite, &sprite.GetTexture(), Polygon(rect),
        [&](Vec2 point) { return Batch::Vertex{.detail = {(point - rect.position) / rect.size, 0, 0}, .color = ink}; });
}

void Painter::AddGlyph(char32_t code, Vec2 origin, float fontSize, float growth, Color color) {
    const GlyphAtlas::Glyph glyph = atlas.Find(code);
    const Rgba8 ink = Ink(color);
    if (!HasArea(glyph.rect) || ink.a == 0 || !(pixelsPerUnit > 0)) return;

    const float fontPixels = fontSize * pixelsPerUnit;
    const float threshold = 0.5f - growth / GlyphAtlas::Range;
    // However small the letter, the field's far end stays clear.
    const float slope = std::max(GlyphAtlas::Range * fontPixels, 0.5f / threshold);
    const Rect rect{origin + glyph.rect.position * fontSize, glyph.rect.size * fontSize};
    const float unusedSpread = std::max(GlyphAtlas::Range / 2 - growth - 1 / fontPixels, 0.0f);

    Add(Batch::Kind::Glyph, &atlas.GetTexture(), Polygon(Grown(rect, -unusedSpread * fontSize)), [&](Vec2 point) {
        const Vec2 uv = glyph.uv.position + (point - rect.position) / rect.size * glyph.uv.size;
        return Batch::Vertex{.detail = {uv, slope, 0.5f - threshold * slope}, .color = ink};
    });
}

void Painter::Flush(gl::Depth depth) {
    batch.Flush(depth);
    atlas.MakeRoom();
}

} // namespace engine
