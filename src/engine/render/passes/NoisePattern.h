#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// A picture that tiles, for water, mist and dissolving. Red is the distance from the walls of rounded cells, green is
/// cloud, and blue and alpha are two slow swells.
Bitmap MakeNoisePattern();

} // namespace engine
