#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Turns a picture of coverage into one of distances from the shape's edge, with `spread` more pixels on every side.
/// The edge lies at the middle value; 0 is `spread` pixels outside it and 255 as far inside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, IVec2 size, int spread);

} // namespace engine
