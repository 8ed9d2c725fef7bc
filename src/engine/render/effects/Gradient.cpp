/*
 * Blends between evenly spread colours, and refuses an empty list, for which the last index would
 * wrap round.
 */
#include "engine/render/effects/Gradient.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    const std::size_t last = colors.size() - 1;
    const float place = Clamp01(t) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    // With three colours, 0.75 gives place 1.5, halfway between the second and third. At 1 the min
    // keeps the index within the list.
    return Lerp(colors[before], colors[std::min(before + 1, last)], place - static_cast<float>(before));
}

void Codec<Gradient>::Read(const DataValue& value, Gradient& out, const ReadContext&) {
    auto colors = ReadContent<std::vector<Color>>(value);
    if (colors.empty()) value.Fail("expected at least one colour");
    out.colors = std::move(colors);
}

} // namespace engine
