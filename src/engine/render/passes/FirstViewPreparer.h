#pragma once

#include <unordered_set>

#include "engine/render/Drawable.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/MeshPainter.h"

namespace engine {

/// While no camera shows the world, as under a loading screen, readies a little each frame of what its first view will
/// draw: it draws every mesh and see-through drawable once into small pictures of the same kind as the real ones.
/// That sends the meshes and effects to the device and builds the programs for each way they are drawn, which in
/// software rendering is done on the first draw and had made a level's first frame take well over 100 ms. Canvases in
/// the world are placed by the camera, so they draw nothing here.
class FirstViewPreparer {
public:
    /// Draws what has not been drawn yet, until `budgetMs` has passed (the draw under way is finished).
    void Prepare(MeshPainter& painter, const QualityProfile& quality, double budgetMs);
    /// Once a camera shows the world, what was readied is forgotten, and the pictures are let go.
    void Forget();

private:
    std::unordered_set<const Component*> shadowsDrawn;
    std::unordered_set<const Component*> drawn;
    std::optional<gl::Framebuffer> depth;
    std::optional<gl::Framebuffer> color;
    int samples = 0;
    Atmosphere plainAtmosphere;
};

} // namespace engine
