/*
 * Paints a frame: the world as the shown camera sees it, then the overlay on top. Draw chooses
 * whether the world goes straight to the display or through a picture that is scaled, multisampled
 * or filtered, and what to show when there is no camera. DrawWorld makes the shadows, then the
 * solids, the sky and what is see-through. `meshes` and `jobs` are scratch lists shared by the
 * passes: each pass refills `jobs`, sorts it and draws it before the next one starts.
 */
#include "engine/render/passes/FramePainter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/passes/MeshBuffers.h"

namespace engine {

namespace {

const MaterialProperty SkyTop = "_SkyGradientTop";
const MaterialProperty SkyBottom = "_SkyGradientBottom";

constexpr Color NoSky = {0.19f, 0.3f, 0.47f, 1};
/// Water and mist lie below all else, whatever their middles' distance says.
constexpr int SolidSeaOrder = 1;
// Solid sea comes after the other solids, which by then hide much of it; see-through sea comes
// first, so that what floats above it blends over it.
constexpr int SeeThroughSeaOrder = -1000;
constexpr float OverlayDepth = 100000;
/// How long a frame without a view of the world may spend readying the first one.
constexpr double PreparationBudgetMs = 25;

bool IsSea(const Material& material) {
    return material.shader == Shader::Water || material.shader == Shader::Mist;
}

} // namespace

void FramePainter::Draw(const QualityProfile& quality, float renderScale) {
    const auto display = gl::Framebuffer::OfDisplay(Screen::Size());
    // A scale of 0.5 on 1920 by 1080 gives 960 by 540. At least one pixel is kept each way,
    // however small the scale or the window.
    const IVec2 size = glm::max(IVec2(Vec2(display.Size()) * renderScale), 1);
    const bool isMultisampled = quality.samples > 1;
    const Camera* camera = Camera::Shown();
    if (!camera) {
        firstView.Prepare(meshPainter, quality, PreparationBudgetMs);
        // A level that has just gone stays as it was last seen, under the loading screen that is coming over it.
        if (isPictureHeld) {
            // Bound after Prepare, which draws into pictures of its own.
            display.Bind();
            screenPainter.DrawPicture(picture->GetTexture(), quality.edgeFilter);
        } else {
            display.Clear(Color::Black().ToVec4());
        }
    } else if (size == display.Size() && !isMultisampled && !quality.edgeFilter) {
        firstView.Forget();
        // Drawn straight to the display, the world needs no picture of its own.
        isPictureHeld = false;
        // isPictureHeld has to be cleared along with it, since a frame without a camera reads the
        // picture whenever that flag is set.
        picture.reset();
        multisampled.reset();
        DrawWorld(*camera, quality, display);
    } else {
        firstView.Forget();
        // What a multisampled picture is resolved into needs no depth of its own: at the highest quality that is a
        // picture's worth of memory.
        if (!picture || picture->Size() != size || picture->HasDepth() == isMultisampled) {
            multisampled.reset();
            picture.reset();
            picture = isMultisampled ? gl::Framebuffer::ForResolvedColor(size) : gl::Framebuffer::ForColor(size, 1);
        }
        if (isMultisampled && !multisampled) multisampled = gl::Framebuffer::ForColor(size, quality.samples);
        // A quality without multisampling keeps none of its buffers.
        if (!isMultisampled) multisampled.reset();
        DrawWorld(*camera, quality, isMultisampled ? *multisampled : *picture);
        // Resolves the samples into the plain picture, which is the one that DrawPicture reads and
        // that is held for frames without a camera.
        if (isMultisampled) multisampled->CopyTo(*picture);
        display.Bind();
        screenPainter.DrawPicture(picture->GetTexture(), quality.edgeFilter);
        isPictureHeld = true;
    }
    // DrawOverlay chooses no target itself and relies on the branches above to leave the display
    // as the target. It is drawn at the display's size, so renderScale does not blur it.
    DrawOverlay(display.Size());
}

void FramePainter::DrawWorld(const Camera& camera, const QualityProfile& quality, const gl::Framebuffer& target) {
    // Made for the screen's size, so that a scaled picture keeps the screen's proportions; `size`
    // then gives the pixels really drawn to.
    View view = camera.MakeView(Screen::Size());
    view.size = target.Size();
    meshes.clear();
    for (const Ref<MeshRenderer>& mesh : Roster<MeshRenderer>::Running()) {
        if (mesh->GetModel() && view.layers.Contains(mesh->GetNode().GetLayer())) meshes.push_back(mesh.Get());
    }

    const Atmosphere* found = Atmosphere::Find();
    const Atmosphere& atmosphere = found ? *found : plainAtmosphere;
    Lighting lighting{.atmosphere = &atmosphere, .sun = Light::Sun(), .quality = quality};
    if (camera.fog) lighting.fog = atmosphere.fog;
    if (camera.shadows && lighting.sun && lighting.sun->shadows) {
        // Comes before the culling below, because a mesh outside the view can still cast a shadow
        // into it.
        lighting.shadows = shadowMap.Draw(meshes, camera, *lighting.sun, quality.shadowMapSize, meshPainter);
    }
    std::erase_if(meshes, [&](const MeshRenderer* mesh) {
        return !view.frustum.Intersects(mesh->WorldBounds()) || MeshPainter::IsInvisible(meshPainter.MaterialOf(*mesh));
    });

    // Cleared after the shadow map is drawn, which has a target of its own.
    target.Clear(camera.background.value_or(NoSky).ToVec4());
    meshPainter.Begin(view, lighting);
    DrawSolids(view);
    // Drawn before what is see-through, which has to blend over it. A camera with its own
    // background gets no sky.
    if (atmosphere.sky && !camera.background) {
        screenPainter.DrawSky(atmosphere.sky->GetColor(SkyTop), atmosphere.sky->GetColor(SkyBottom));
    }
    DrawSeeThrough(view);
}

void FramePainter::DrawSolids(const View& view) {
    // Near to far, so that hidden pixels are not shaded.
    jobs.clear();
    for (MeshRenderer* mesh : meshes) {
        const Material& material = meshPainter.MaterialOf(*mesh);
        // A mesh whose material does not blend may hold both solid and see-through triangles, and
        // then takes a turn in this pass and in DrawSeeThrough.
        if (MeshPainter::Blends(material) || !mesh->GetModel()->Buffers().HasSolid()) continue;
        AddJob({.order = IsSea(material) ? SolidSeaOrder : 0,
                .distance = view.DepthOf(mesh->WorldBounds().center),
                .mesh = mesh});
    }
    SortJobs();
    for (const Job& job : jobs) meshPainter.DrawSolid(*job.mesh);
}

void FramePainter::DrawSeeThrough(const View& view) {
    jobs.clear();
    for (MeshRenderer* mesh : meshes) {
        const Material& material = meshPainter.MaterialOf(*mesh);
        if (!MeshPainter::Blends(material) && !mesh->GetModel()->Buffers().HasSeeThrough()) continue;
        const Vec3 center = mesh->WorldBounds().center;
        // Depth is negated to draw from far to near: depths 5 and 20 become -5 and -20, so the one
        // at 20 goes first. Sea goes by height instead, the lowest first, so mist at a height of 2
        // blends over water at 0.
        AddJob(IsSea(material) ? Job{.order = SeeThroughSeaOrder, .distance = center.y, .mesh = mesh}
                               : Job{.distance = -view.DepthOf(center), .mesh = mesh});
    }
    for (const Ref<Drawable>& drawable : Roster<Drawable>::Running()) {
        if (drawable->Pass() != DrawPass::Transparent || !view.layers.Contains(drawable->GetNode().GetLayer()))
            continue;
        const std::optional<Bounds> bounds = drawable->WorldBounds();
        // Without bounds a drawable is never culled, and it is sorted by its node's position.
        if (bounds && !view.frustum.Intersects(*bounds)) continue;
        const Vec3 center = bounds ? bounds->center : drawable->GetNode().Position();
        // Order counts before distance, and meshes other than sea have order 0. A drawable of
        // order 1 therefore covers them even from behind.
        AddJob({.order = drawable->DrawOrder(), .distance = -view.DepthOf(center), .drawable = drawable.Get()});
    }
    SortJobs();
    for (const Job& job : jobs) job.mesh ? meshPainter.DrawSeeThrough(*job.mesh) : Run(*job.drawable, view);
}

void FramePainter::DrawOverlay(IVec2 size) {
    // One unit is one pixel, with the origin at the bottom left. The wide depth range keeps
    // overlays from being clipped by their z.
    View view{.viewProjection = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -OverlayDepth, OverlayDepth),
              .orthographic = true,
              .size = size};
    view.frustum = Frustum(view.viewProjection);
    jobs.clear();
    for (const Ref<Drawable>& drawable : Roster<Drawable>::Running()) {
        if (drawable->Pass() == DrawPass::Overlay) AddJob({.order = drawable->DrawOrder(), .drawable = drawable.Get()});
    }
    SortJobs();
    for (const Job& job : jobs) Run(*job.drawable, view);
}

void FramePainter::AddJob(Job job) {
    job.number = jobs.size();
    // NaN compares as neither less nor greater, which breaks the ordering that the sort depends
    // on.
    if (std::isnan(job.distance)) job.distance = 0;
    jobs.push_back(job);
}

void FramePainter::SortJobs() {
    // The sort is not stable by itself. Without the number, jobs of equal order and distance could
    // swap places between frames and flicker.
    std::ranges::sort(jobs, {}, [](const Job& job) { return std::tuple(job.order, job.distance, job.number); });
}

void FramePainter::Run(Drawable& drawable, const View& view) {
    // An exception ends this drawable's turn and not the frame.
    try {
        drawable.Draw(view);
    } catch (...) {
        Log::CurrentException(drawable.LogName());
    }
}

} // namespace engine
