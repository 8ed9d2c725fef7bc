#pragma once

#include "engine/base/Callback.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"

namespace engine {

/// Goes through the active nodes of one canvas from back to front, working out how each appears. Drawing, touches and
/// queries all see a canvas through this, so they cannot disagree.
class CanvasWalk {
public:
    /// Returns whether to go on to the node's children.
    using Visitor = Callback<bool(Node&, const Appearance&)>;

    /// Visits nothing unless the canvas is shown and in view. The canvases inside it are left out.
    static void Visit(const Canvas& canvas, const Visitor& visitor);
    /// From the world to clip space. Nothing for a world canvas that the camera on screen does not draw.
    static std::optional<Mat4> WorldToClip(const Canvas& canvas);

    /// Replaces the list with the running canvases, from back to front as touches meet them. The world's canvases lie
    /// behind the screens, except for those with a negative sort order, such as the joystick's.
    static void SortCanvases(std::vector<Canvas*>& canvases);

private:
    CanvasWalk(const Mat4& worldToClip, const Visitor& visitor) : worldToClip(worldToClip), visitor(visitor) {}

    Appearance InheritedBy(const Node& node) const;
    void Enter(const Node& node, const RectTransform* rect, Appearance& appearance) const;
    void Descend(Node& node, const RectTransform* rect, Appearance appearance) const;

    const Mat4& worldToClip;
    const Visitor& visitor;
};

} // namespace engine
