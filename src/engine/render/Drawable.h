#pragma once

#include <optional>

#include "engine/render/Roster.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

enum class DrawPass {
    /// Through the camera, after everything solid: by ascending order, and far to near within one order.
    Transparent,
    /// Over the finished picture, at the screen's full resolution and without a depth buffer: by ascending order.
    Overlay,
};

/// A component that draws itself while it runs, with the helpers in `render/gl`. The renderer calls it, only in frames
/// that are drawn. A class that overrides `OnEnabled` calls this one's too.
class Drawable : public Component {
public:
    virtual DrawPass Pass() const { return DrawPass::Transparent; }
    /// See-through meshes have 0; what lies on the ground belongs below that.
    virtual int DrawOrder() const { return 0; }
    /// For culling and sorting in the transparent pass. Without bounds it is always drawn, and sorted by its node.
    virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }

    /// Sets its own `gl::State`, program and textures. It must not change the scene. In the transparent pass it is
    /// called only when the camera sees its node's layer.
    virtual void Draw(const View& view) = 0;

protected:
    void OnEnabled() override { Roster<Drawable>::Join(*this); }

private:
    friend class Roster<Drawable>;
    Roster<Drawable>::Seat rosterSeat;
};

} // namespace engine
