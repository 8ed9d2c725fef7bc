/*
 * Creates 2D textures of a fixed size and uploads pixels into them. The constructor reserves every
 * level at once and hands any pixels to Update, which also refreshes the smaller levels. A
 * whole-picture update derives those levels on the processor by repeated halving, while a partial
 * one leaves them to the device. Creating or updating a texture rebinds it, which displaces the
 * one bound there before.
 */
#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

namespace engine::gl {

using Format = TextureOptions::Format;

namespace {

/// The next smaller level of a picture: each pixel the mean of the two by two above it, the last row or column of an
/// odd side left out, as the device's own filter does.
std::vector<std::uint8_t> HalveLevel(const std::uint8_t* pixels, IVec2 size, int channels, IVec2 half) {
    std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half.x) * half.y * channels);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<unsigned>(pixels[(static_cast<std::size_t>(y) * size.x + x) * channels + channel]);
    };
    for (int y = 0; y < half.y; ++y) {
        // The limits matter once a side has shrunk to 1: row 2 * 0 + 1 does not exist, so row 0 is
        // used twice. A height of 5 halves to 2 and reads rows 0 to 3.
        const int top = std::min(2 * y, size.y - 1);
        const int bottom = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            const int left = std::min(2 * x, size.x - 1);
            const int right = std::min(2 * x + 1, size.x - 1);
            for (int channel = 0; channel < channels; ++channel) {
                const unsigned sum = at(left, top, channel) + at(right, top, channel) + at(left, bottom, channel) +
                                     at(right, bottom, channel);
                // Adding 2 rounds to the nearest: 2, 2, 3 and 3 sum to 10 and give 3, where plain
                // division would give 2. The sum is unsigned, as four bytes can reach 1020.
                smaller[(static_cast<std::size_t>(y) * half.x + x) * channels + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

} // namespace

Texture::Texture(IVec2 size, const void* pixels, TextureOptions options)
    : handle(Handle::Kind::Texture), size(size), options(options) {
    Bind();
    // Counts the levels down to 1 by 1: a longer side of 256 needs 9, and so does 300. The storage
    // cannot be resized later, so the count must agree with the loop in Update.
    const auto levels = options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    const GLenum colorStorage = options.format == Format::Red ? GL_R8 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels),
                   options.format == Format::Depth ? GL_DEPTH_COMPONENT16 : colorStorage, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, direction, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // A shadow sampler then returns the result of comparing against the stored depth instead of
    // the depth itself.
    if (options.format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Without pixels the storage stays undefined, which suits textures that are drawn into.
    if (pixels) Update({0, 0}, size, pixels);
}

// Rows of `pixels` must follow each other without padding, as UseContext sets the unpack alignment
// to 1.
void Texture::Update(IVec2 position, IVec2 extent, const void* pixels) {
    Bind();
    const GLenum format = options.format == Format::Red ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, extent.x, extent.y, format, GL_UNSIGNED_BYTE, pixels);
    if (!options.mipmaps) return;
    // Pixels for a part of the picture are not enough to work out the smaller levels, so the
    // device does it from what it holds.
    if (position != IVec2(0) || extent != size || options.format == Format::Depth) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // Made here rather than by the device: a software device takes milliseconds a texture for it, and a new level
    // brings dozens of them into its first frame.
    const int channels = options.format == Format::Red ? 1 : 4;
    std::vector<std::uint8_t> level;
    const auto* above = static_cast<const std::uint8_t*>(pixels);
    IVec2 aboveSize = size;
    // Ends after the 1 by 1 level: 4 by 2 gives 2 by 1, then 1 by 1. The maximum with 1 keeps the
    // shorter side from reaching 0.
    for (GLint number = 1; aboveSize != IVec2(1); ++number) {
        const IVec2 half = glm::max(aboveSize / 2, 1);
        level = HalveLevel(above, aboveSize, channels, half);
        glTexSubImage2D(GL_TEXTURE_2D, number, 0, 0, half.x, half.y, format, GL_UNSIGNED_BYTE, level.data());
        // The assignment to `level` has released the storage that `above` may have pointed to, so
        // it must move to the new level before the next round.
        above = level.data();
        aboveSize = half;
    }
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards, and later texture calls act on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.Name());
}

} // namespace engine::gl
