/*
 * Turns a glyph's coverage into a padded field of distances to its outline, stored as bytes that
 * grow inward. It first finds where the outline passes between neighbouring pixels and notes the
 * nearest such point for each pixel, then adds the sign from the coverage.
 */
#include "engine/canvas/text/DistanceField.h"

namespace engine {

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, IVec2 size, int spread) {
    // Pixels outside the bitmap count as empty, so a glyph that touches the border still has an
    // edge there.
    const auto covered = [&](IVec2 pixel) {
        const bool isInside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
        return isInside ? static_cast<float>(coverage[pixel.y * size.x + pixel.x]) / 255 : 0;
    };
    const IVec2 padded = size + 2 * spread;
    const auto reach = static_cast<float>(spread);
    // Starting at the full reach means that pixels no edge point comes near end at the limit.
    std::vector<float> squaredDistances(static_cast<std::size_t>(padded.x) * padded.y, reach * reach);

    // Wherever the edge passes between two neighbouring pixels, that point is offered to all pixels within reach.
    const auto offer = [&](Vec2 point) {
        const IVec2 first = glm::max(IVec2(glm::ceil(point - reach)), 0);
        const IVec2 last = glm::min(IVec2(point + reach), padded - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x, y) - point;
                float& least = squaredDistances[y * padded.x + x];
                least = std::min(least, Dot(offset, offset));
            }
        }
    };
    // Starts one pixel before the bitmap to catch edges along its left and bottom sides.
    for (IVec2 pixel(-1); pixel.y < size.y; ++pixel.y) {
        for (pixel.x = -1; pixel.x < size.x; ++pixel.x) {
            for (const IVec2& step : {IVec2(1, 0), IVec2(0, 1)}) {
                const float here = covered(pixel) - 0.5f;
                const float there = covered(pixel + step) - 0.5f;
                // Places the point where coverage would pass one half: 0.8 beside 0.4 gives 0.3 /
                // (0.3 + 0.1), or 0.75 of a step.
                if ((here > 0) != (there > 0)) offer(Vec2(pixel + spread) + Vec2(step) * (here / (here - there)));
            }
        }
    }

    std::vector<std::uint8_t> field;
    field.reserve(squaredDistances.size());
    for (IVec2 pixel; pixel.y < padded.y; ++pixel.y) {
        for (pixel.x = 0; pixel.x < padded.x; ++pixel.x) {
            const float share = covered(pixel - spread);
            // The field's length so far is also this pixel's index, since both run row by row.
            const float distance = std::sqrt(squaredDistances[field.size()]);
            // On the edge itself the coverage tells the distance better than the nearest of a few points does.
            const float inward = share > 0.1f && share < 0.9f ? share - 0.5f : std::copysign(distance, share - 0.5f);
            // With a spread of 14, a pixel 7 inside gives 0.75 * 255, about 191; 14 outside gives
            // 0.
            field.push_back(static_cast<std::uint8_t>(Round((0.5f + inward / (2 * reach)) * 255)));
        }
    }
    return field;
}

} // namespace engine
