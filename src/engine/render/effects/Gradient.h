#pragma once

#include <vector>

#include "engine/content/Fields.h"

namespace engine {

/// Colours spread evenly from 0 to 1 and blended in between. Content gives them as a list.
struct Gradient {
    Color Evaluate(float t) const;

    /// At least one.
    std::vector<Color> colors{Color::White()};
};

template <>
struct Codec<Gradient> {
    static void Read(const DataValue& value, Gradient& out, const ReadContext& context);
};

} // namespace engine
