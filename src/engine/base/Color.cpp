/*
 * Converts hue, saturation and value to an opaque colour with one formula per channel.
 */
#include "engine/base/Color.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Whole turns drop out: hue 1.25 acts as 0.25.
        const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.0f);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1), 1};
}

} // namespace engine
