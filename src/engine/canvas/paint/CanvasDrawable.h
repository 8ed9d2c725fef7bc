#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Draws a canvas for the renderer. Every canvas adds one to its node.
class CanvasDrawable final : public Drawable {
public:
    explicit CanvasDrawable(Canvas& canvas) : canvas(canvas) {}

    DrawPass Pass() const override;
    int DrawOrder() const override;
    void Draw(const View& view) override;

private:
    Ref<Canvas> canvas;
};

} // namespace engine
