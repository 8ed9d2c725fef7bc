#pragma once

#include <array>

#include "engine/render/Renderer.h"

namespace engine {

/// What one quality level spends.
struct QualityProfile {
    int shadowMapSize;
    /// Look-ups a pixel: 1, 2, 4 or 8.
    int shadowTaps;
    /// Above 1, edges are smoothed by multisampling.
    int samples;
    /// Edges are smoothed by a filter over the finished picture.
    bool edgeFilter;
    /// Water gets its web of foam and shadows, and mist its second layer.
    bool richWater;
};

inline constexpr std::array<QualityProfile, Renderer::QualityLevels> QualityProfiles{{
    {.shadowMapSize = 768, .shadowTaps = 1, .samples = 1, .edgeFilter = false, .richWater = false},
    {.shadowMapSize = 1024, .shadowTaps = 2, .samples = 1, .edgeFilter = true, .richWater = true},
    {.shadowMapSize = 1536, .shadowTaps = 4, .samples = 4, .edgeFilter = false, .richWater = true},
    {.shadowMapSize = 2048, .shadowTaps = 8, .samples = 4, .edgeFilter = false, .richWater = true},
}};

} // namespace engine
