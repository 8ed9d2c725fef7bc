#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class Painter;

/// What a node on a canvas inherits from the elements on and above it.
struct Appearance {
    /// From the node's own space to clip space.
    Mat4 toClip;
    /// The node's rectangle in its own space.
    Rect rect;
    /// Multiplies every colour.
    Color tint;
    /// Nothing shows outside these screen pixels.
    Rect clip;
    /// A change of pose that only the picture shows, applied in the world.
    Mat4 distortion;
    bool isInteractable = true;
    bool blocksInput = true;
};

/// A component that takes part in a canvas: it draws, takes touches or changes how the nodes below it appear.
class CanvasElement : public Component {
public:
    /// Changes what this node and all below it inherit.
    virtual void Modify(Appearance&) const {}
    virtual void Paint(Painter&, const Appearance&) {}
    /// Whether a touch on the node's rectangle ends here.
    virtual bool StopsTouches() const { return false; }

    /// The node's rectangle in its own space.
    Rect LocalRect() const;
};

} // namespace engine
