#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// What the last drawn frame cost, over all its passes.
struct DrawStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the scene to the display: shadows, solid meshes, sky, what is see-through, then the overlay.
class Renderer {
public:
    static constexpr int QualityLevels = 4;

    /// From 0, very low, to 3, high; 1 at first. Other values count as the nearest of these.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// The share of the screen's width and height at which the world is drawn, up to 1. The overlay keeps them all.
    static float RenderScale();
    static void SetRenderScale(float scale);

    /// Draws the scene as it stands, without presenting it.
    static void Draw();
    /// Waits until the device has drawn all that was asked of it.
    static void Finish();
    /// Draws the scene as it stands and reads the picture back.
    static Bitmap Capture();

    static DrawStatistics Statistics();
};

} // namespace engine
