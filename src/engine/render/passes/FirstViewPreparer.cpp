/*
 * Draws meshes and transparent drawables off screen ahead of their first real view, spread over as
 * many frames as the budget needs. Each Prepare gathers what is not yet in `drawn`, fits one view
 * around the meshes and runs a shadow pass and then a colour pass. The two sets carry the progress
 * from frame to frame, until Forget clears them.
 */
#include "engine/render/passes/FirstViewPreparer.h"

#include <chrono>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Log.h"
#include "engine/render/passes/MeshBuffers.h"

namespace engine {

namespace {

/// What is drawn is not seen, and the programs do not depend on the size.
constexpr IVec2 PictureSize{16, 16};

/// A view along the z axis that takes in the whole of `box`, so that every part of every mesh is drawn.
View ViewOver(const Bounds& box) {
    // The margin gives even a flat box some depth, without which the projection would divide by
    // zero.
    const Vec3 min = box.Min() - 1.0f;
    const Vec3 max = box.Max() + 1.0f;
    View view{.viewProjection = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z),
              .orthographic = true,
              .size = PictureSize};
    view.frustum = Frustum(view.viewProjection);
    return view;
}

} // namespace

void FirstViewPreparer::Prepare(MeshPainter& painter, const QualityProfile& quality, double budgetMs) {
    const auto start = std::chrono::steady_clock::now();
    const auto isOverBudget = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() > budgetMs;
    };

    std::vector<MeshRenderer*> meshes;
    // Inside out, so that the first mesh sets both corners. With no mesh they stay infinite, which
    // is why the view then takes an empty Bounds instead.
    Vec3 min(INFINITY);
    Vec3 max(-INFINITY);
    for (const Ref<MeshRenderer>& mesh : Roster<MeshRenderer>::Running()) {
        // A mesh without a model is passed over but not marked, so it gets its turn once it has
        // one.
        if (!mesh->GetModel() || drawn.contains(mesh.Get())) continue;
        meshes.push_back(mesh.Get());
        min = glm::min(min, mesh->WorldBounds().Min());
        max = glm::max(max, mesh->WorldBounds().Max());
    }
    std::vector<Drawable*> drawables;
    for (const Ref<Drawable>& drawable : Roster<Drawable>::Running()) {
        if (drawable->Pass() == DrawPass::Transparent && !drawn.contains(drawable.Get())) {
            drawables.push_back(drawable.Get());
        }
    }
    if (meshes.empty() && drawables.empty()) return;
    const View view = ViewOver(meshes.empty() ? Bounds{} : Bounds::FromCorners(min, max));

    if (!depth) depth = gl::Framebuffer::ForDepth(PictureSize);
    if (!color || samples != quality.samples) {
        color = gl::Framebuffer::ForColor(PictureSize, quality.samples);
        samples = quality.samples;
    }

    const Atmosphere* found = Atmosphere::Find();
    const Atmosphere& atmosphere = found ? *found : plainAtmosphere;
    const Light* sun = Light::Sun();
    Lighting lighting{.atmosphere = &atmosphere, .sun = sun, .fog = atmosphere.fog, .quality = quality};

    if (sun && sun->shadows) {
        depth->Clear();
        painter.Begin(view);
        for (MeshRenderer* mesh : meshes) {
            if (!mesh->castShadows || !MeshPainter::CastsShadow(painter.MaterialOf(*mesh))) continue;
            // Kept apart from `drawn`, since the budget may run out between a mesh's shadow and
            // its colour. The colour pass starts once no shadow is left to draw.
            if (shadowsDrawn.contains(mesh)) continue;
            if (isOverBudget()) return;
            painter.DrawDepth(*mesh);
            shadowsDrawn.insert(mesh);
        }
        // Set even if no shadow was drawn this frame, so that the colour pass draws with a shadow
        // map as a sunlit view does.
        lighting.shadows = {.map = &depth->GetTexture(), .matrix = view.viewProjection, .texelSize = 1};
    }

    color->Clear(Vec4(0));
    painter.Begin(view, lighting);
    for (MeshRenderer* mesh : meshes) {
        if (isOverBudget()) return;
        const Material& material = painter.MaterialOf(*mesh);
        if (!MeshPainter::IsInvisible(material)) {
            const MeshBuffers& buffers = mesh->GetModel()->Buffers();
            // The same choice as in FramePainter's DrawSolids and DrawSeeThrough, and it must
            // follow them to ready what they will draw. A mesh with both kinds of triangles is
            // drawn both ways.
            if (!MeshPainter::Blends(material) && buffers.HasSolid()) painter.DrawSolid(*mesh);
            if (MeshPainter::Blends(material) || buffers.HasSeeThrough()) painter.DrawSeeThrough(*mesh);
        }
        // Invisible meshes are marked too, or they would be gathered again each frame.
        drawn.insert(mesh);
    }
    for (Drawable* drawable : drawables) {
        if (isOverBudget()) return;
        try {
            drawable->Draw(view);
        } catch (...) {
            Log::CurrentException(drawable->LogName());
        }
        // Marked even after it threw, so a failing drawable is logged once and not on each frame.
        drawn.insert(drawable);
    }
}

void FirstViewPreparer::Forget() {
    // Runs on each frame with a camera, so it leaves early when there is nothing to let go. The
    // pictures can exist while both sets are empty, if the budget ran out before the first draw.
    if (drawn.empty() && shadowsDrawn.empty() && !color) return;
    drawn.clear();
    shadowsDrawn.clear();
    depth.reset();
    color.reset();
}

} // namespace engine
