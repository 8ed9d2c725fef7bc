#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The small pictures that effects are made of, each worked out from a formula and tinted when drawn.
enum class EffectLook {
    Solid,
    Dot,
    Orb,
    Disc,
    Ring,
    Bubble,
    Puff,
    Mist,
    Spark,
    Twinkle,
    Star,
    Flash,
    Flame,
    Swirl,
    Bolt,
    Shard,
    Page,
    // Bands, which repeat from bottom to top along a line.
    Ribbon,
    Beam,
    Ripples,
};

/// One point of a look.
struct LookSample {
    float coverage = 0;
    /// Multiplies the tint.
    float shade = 1;
    /// How far the tint gives way to white.
    float highlight = 0;
};

/// `point` runs from -1 to 1, with y up.
LookSample SampleLook(EffectLook look, Vec2 point);

} // namespace engine
