#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A colour in four bytes.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Rgba8 From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    static std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory, row by row from the bottom left.
struct Bitmap {
    IVec2 size;
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    explicit Bitmap(IVec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    Rgba8& At(int x, int y) { return pixels[y * size.x + x]; }
    const Rgba8& At(int x, int y) const { return pixels[y * size.x + x]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace engine
