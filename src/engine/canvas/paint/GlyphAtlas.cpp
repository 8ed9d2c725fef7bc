/*
 * Makes a glyph's distance field the first time it is asked for, packs it into one texture from
 * left to right in shelves, and remembers where it lies.
 */
#include "engine/canvas/paint/GlyphAtlas.h"

#include "engine/canvas/text/DistanceField.h"
#include "engine/canvas/text/Font.h"

namespace engine {

namespace {
constexpr IVec2 AtlasSize{2048, 1024};
}

GlyphAtlas::GlyphAtlas() : texture(AtlasSize, nullptr, {.format = gl::TextureOptions::Format::Red}) {}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t code) {
    if (code <= U' ') return {};
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (!isNew) return entry->second;

    const Font::Raster raster = Global<Font>().Rasterize(code, PixelSize);
    // The empty entry stays in the map, so a letter without pixels is rasterised only once.
    if (raster.coverage.empty()) return {};
    const IVec2 size = raster.size + 2 * Spread;
    // A full row moves on by the height of its tallest glyph, and the new shelf starts at height
    // 0.
    if (next.x + size.x > AtlasSize.x) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (next.y + size.y > AtlasSize.y) {
        isFull = true;
        return {};
    }
    texture.Update(next, size, MakeDistanceField(raster.coverage, raster.size, Spread).data());

    // From the middle of the first pixel to that of the last, so that filtering never reads a neighbour.
    const Vec2 span = Vec2(size) - 1.0f;
    entry->second = {.rect = {(Vec2(raster.corner - Spread) + 0.5f) / Vec2(PixelSize), span / Vec2(PixelSize)},
                     .uv = {(Vec2(next) + 0.5f) / Vec2(AtlasSize), span / Vec2(AtlasSize)}};
    next.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return entry->second;
}

void GlyphAtlas::MakeRoom() {
    // Places are reused from here on, so glyphs still waiting in a batch would show other letters.
    if (!std::exchange(isFull, false)) return;
    glyphs.clear();
    next = {};
    shelfHeight = 0;
}

} // namespace engine
