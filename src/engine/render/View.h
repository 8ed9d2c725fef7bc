#pragma once

#include "engine/render/Frustum.h"
#include "engine/scene/Layer.h"

namespace engine {

/// How one pass sees the world. In the overlay pass the world is the screen: x and y in pixels from the bottom left.
struct View {
    Mat4 viewProjection;
    Frustum frustum;
    Vec3 position;
    Vec3 right = axis::Right;
    Vec3 up = axis::Up;
    Vec3 forward = axis::Forward;
    bool orthographic = false;
    LayerMask layers = LayerMask::All();
    /// Of the picture being drawn, in pixels.
    IVec2 size;

    /// How far a point lies ahead.
    float DepthOf(Vec3 point) const { return Dot(point - position, forward); }
};

} // namespace engine
