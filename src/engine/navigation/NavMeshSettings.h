#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// What a navigation mesh is baked from, and for walkers of what size.
struct NavMeshSettings {
    /// Solids whose tops are walked on.
    LayerMask floors;
    /// Solids that are walked round.
    LayerMask walls;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    /// In degrees.
    float slopeLimit = 46;
    /// The width of the grid's squares. Halving it takes four times as long to bake.
    float cellSize = 0.25f;

    void Describe(Fields& fields);
};

} // namespace engine
