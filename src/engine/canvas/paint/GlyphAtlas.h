#pragma once

#include <unordered_map>

#include "engine/render/gl/Texture.h"

namespace engine {

/// One texture with the distance field of every letter drawn so far, which serves all sizes and outlines.
class GlyphAtlas {
public:
    static constexpr int PixelSize = 64;
    static constexpr int Spread = 14;
    /// How far, in font sizes, a glyph may be grown and still keep a smooth edge.
    static constexpr float MaxGrowth = 0.18f;
    /// How many font sizes the field's values span.
    static constexpr float Range = 2.0f * Spread / PixelSize;

    struct Glyph {
        /// In font sizes from the origin, with the spread around it. Of no size for a blank.
        Rect rect;
        Rect uv;
    };

    GlyphAtlas();

    /// A letter that finds no room reads as a blank until `MakeRoom` is called.
    Glyph Find(char32_t code);
    /// Starts afresh if a letter found no room. Only while no glyph is waiting to be drawn.
    void MakeRoom();

    const gl::Texture& GetTexture() const { return texture; }

private:
    gl::Texture texture;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// Glyphs stand side by side on shelves.
    IVec2 next;
    int shelfHeight = 0;
    bool isFull = false;
};

} // namespace engine
