/*
 * Layers paintings, adds rims and converts the result to a bitmap. Colours stay premultiplied
 * throughout, so pixels can be averaged and laid over each other with plain sums, and clear ones
 * add no tint of their own.
 */
#include "engine/render/sprite/Painting.h"

namespace engine {

void Painting::Cover(const Painting& other, int firstRow) {
    // `other` must be at least as wide as this, or the factor is 0 and divides below. 192 over 64
    // gives 3, so each pixel is the mean of 9.
    const int factor = other.size.x / size.x;
    const int rows = std::min(other.size.y / factor, size.y - firstRow);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum;
            for (int i = 0; i < factor * factor; ++i) sum += other.At(x * factor + i % factor, y * factor + i / factor);
            Cover(x, firstRow + y, sum / static_cast<float>(factor * factor));
        }
    }
}

void Painting::Outline(float width, Color color) {
    const auto alphaAt = [this](int x, int y) { return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : At(x, y).a; };
    // Alpha adds up to one pixel to the width. At width 2, a solid pixel covers fully at distance
    // 2 and not at all at 3.
    const int reach = CeilToInt(width) + 1;
    Painting rim(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float alpha = At(x, y).a;
            if (alpha <= 0) continue;
            // Only the pixels along the edge reach beyond themselves.
            const bool isInner =
                std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) > 0.99f;
            const int around = isInner ? 0 : reach;
            for (int v = std::max(y - around, 0); v <= std::min(y + around, size.y - 1); ++v) {
                for (int u = std::max(x - around, 0); u <= std::min(x + around, size.x - 1); ++u) {
                    float& coverage = rim.At(u, v).a;
                    coverage = std::max(coverage, Clamp01(width + alpha - Length(Vec2(u - x, v - y))));
                }
            }
        }
    }
    // Until here the rim holds just coverage, in its alpha.
    for (Vec4& pixel : rim.pixels) pixel = Premultiplied(color) * pixel.a;
    rim.Cover(*this);
    *this = std::move(rim);
}

Bitmap Painting::ToBitmap() const {
    Bitmap bitmap(size);
    std::ranges::transform(pixels, bitmap.pixels.begin(),
                           [](Vec4 pixel) { return Rgba8::From(Color::FromVec4(pixel)); });
    return bitmap;
}

} // namespace engine
