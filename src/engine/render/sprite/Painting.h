#pragma once

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace engine {

/// A picture in the making: premultiplied colours as floats, clear at first.
class Painting {
public:
    explicit Painting(IVec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    static Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

    IVec2 Size() const { return size; }
    Vec4& At(int x, int y) { return pixels[y * size.x + x]; }
    const Vec4& At(int x, int y) const { return pixels[y * size.x + x]; }
    void Cover(int x, int y, Vec4 paint) { At(x, y) = paint + At(x, y) * (1 - paint.a); }
    void Clear() { std::ranges::fill(pixels, Vec4(0)); }

    /// Lays another painting over this one, averaging it down if it is a whole number of times as wide. Its bottom row
    /// lies on `firstRow`: a band of rows may be laid at a time.
    void Cover(const Painting& other, int firstRow = 0);
    /// Puts a rim of this many pixels round all that is painted.
    void Outline(float width, Color color);
    Bitmap ToBitmap() const;

private:
    IVec2 size;
    std::vector<Vec4> pixels;
};

} // namespace engine
