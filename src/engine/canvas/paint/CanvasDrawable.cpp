/*
 * Lets the renderer draw a canvas by walking its nodes and having each enabled element add its
 * shapes to the one shared painter, which is flushed at the end.
 */
#include "engine/canvas/paint/CanvasDrawable.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// In the overlay the world's canvases lie below all screens: by sort order, and from far to near within one.
constexpr int WorldOrder = -100'000'000;
constexpr int DepthSteps = 10'000;
constexpr float StepsPerUnit = 20;

} // namespace

DrawPass CanvasDrawable::Pass() const {
    return canvas->IsOverScenery() || canvas->Space() == CanvasSpace::Screen ? DrawPass::Overlay
                                                                             : DrawPass::Transparent;
}

// Depth along the camera's view matters only for a world canvas drawn over the scenery; the others
// go by their sort order alone.
int CanvasDrawable::DrawOrder() const {
    const Camera* camera = Camera::Shown();
    if (!camera || canvas->Space() == CanvasSpace::Screen || !canvas->IsOverScenery()) return canvas->SortOrder();
    const Node& eye = camera->GetNode();
    const int depth = ToInt(Dot(GetNode().Position() - eye.Position(), eye.Forward()) * StepsPerUnit);
    // The clamp keeps depth from spilling into the next sort order. At sort order 2 and 10 units
    // away this gives -100,000,000 + 20,000 - 200; from about 500 units on, canvases tie.
    return WorldOrder + canvas->SortOrder() * DepthSteps - std::clamp(depth, 0, DepthSteps - 1);
}

void CanvasDrawable::Draw(const View&) {
    Painter& painter = Global<Painter>();
    CanvasWalk::Visit(*canvas, [&painter](Node& node, const Appearance& appearance) {
        if (appearance.tint.a <= 0) return false;
        for (const auto& component : node.Components()) {
            auto* element = dynamic_cast<CanvasElement*>(component.get());
            if (element && element->IsEnabled()) element->Paint(painter, appearance);
        }
        return true;
    });
    painter.Flush(Pass() == DrawPass::Overlay ? gl::Depth::Off : gl::Depth::Test);
}

} // namespace engine
