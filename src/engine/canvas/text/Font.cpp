/*
 * Measures and draws single glyphs with FreeType for text layout and rendering. Both paths first
 * pick the face that has the letter, the main font before the fallback. Advances are kept per
 * letter and do not depend on a pixel size, while rasters are made anew at each call.
 */
#include "engine/canvas/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

struct Font::Faces {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    /// They end with the library.
    std::vector<FT_Face> all;

    void Open(const char* file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file, 0, &face) != 0) {
            throw std::runtime_error(fmt::format("cannot read the font {}", file));
        }
        all.push_back(face);
    }

    /// The last face draws a box for a letter that none of them has.
    FT_Face For(char32_t code) const {
        const auto found = std::ranges::find_if(all, [code](FT_Face face) { return FT_Get_Char_Index(face, code); });
        return found != all.end() ? *found : all.back();
    }
};

Font::Font() : faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    faces->library.reset(library);
    faces->Open(WANDISLE_FONT);
    faces->Open(WANDISLE_FALLBACK_FONT);
}

// Defined here because destroying `faces` needs the complete Faces type.
Font::~Font() = default;

float Font::Advance(char32_t code) {
    if (code < U' ') return 0;
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        FT_Face face = faces->For(code);
        // Unscaled advances are in font units, so 512 units of 1024 to the em give 0.5. If loading
        // fails, the 0 from try_emplace stays cached.
        if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
        }
    }
    return entry->second;
}

Font::Raster Font::Rasterize(char32_t code, int pixelSize) {
    FT_Face face = faces->For(code);
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Raster raster;
    raster.size = {bitmap.width, bitmap.rows};
    // FreeType gives the top row's height above the baseline: a top of 20 with 26 rows puts the
    // bottom at -6.
    raster.corner = {face->glyph->bitmap_left, face->glyph->bitmap_top - raster.size.y};
    // FreeType's rows run downwards and may be padded to `pitch`, so they are copied last row
    // first, `width` bytes each. The copy is needed because the next load reuses the glyph slot.
    for (std::ptrdiff_t row = raster.size.y - 1; row >= 0; --row) {
        const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
        raster.coverage.insert(raster.coverage.end(), first, first + bitmap.width);
    }
    return raster;
}

} // namespace engine
