#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The game's typeface, with a plainer one behind it for the letters that it lacks. It is read at first use.
class Font {
public:
    /// How much of a glyph covers each pixel, row by row from the bottom left.
    struct Raster {
        IVec2 size;
        /// Of the bottom-left pixel, from the glyph's origin on the baseline.
        IVec2 corner;
        std::vector<std::uint8_t> coverage;
    };

    /// The height of a capital, in font sizes.
    static constexpr float CapitalHeight = 0.76f;

    /// Throws when a font file is missing.
    Font();
    ~Font();

    /// How far a letter moves the pen, in font sizes.
    float Advance(char32_t code);
    Raster Rasterize(char32_t code, int pixelSize);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
};

} // namespace engine
