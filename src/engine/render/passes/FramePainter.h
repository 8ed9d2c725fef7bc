#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/passes/FirstViewPreparer.h"
#include "engine/render/passes/ScreenPainter.h"
#include "engine/render/passes/ShadowMap.h"

namespace engine {

/// Runs a frame's passes, and owns what they need on the graphics device.
class FramePainter {
public:
    void Draw(const QualityProfile& quality, float renderScale);

private:
    /// A mesh or a drawable, waiting for its turn.
    struct Job {
        int order = 0;
        float distance = 0;
        /// Settles ties.
        std::size_t number = 0;
        MeshRenderer* mesh = nullptr;
        Drawable* drawable = nullptr;
    };

    void DrawWorld(const Camera& camera, const QualityProfile& quality, const gl::Framebuffer& target);
    void DrawSolids(const View& view);
    void DrawSeeThrough(const View& view);
    void DrawOverlay(IVec2 size);
    void AddJob(Job job);
    void SortJobs();
    static void Run(Drawable& drawable, const View& view);

    MeshPainter meshPainter;
    ScreenPainter screenPainter;
    ShadowMap shadowMap;
    FirstViewPreparer firstView;
    std::optional<gl::Framebuffer> picture;
    std::optional<gl::Framebuffer> multisampled;
    /// Whether `picture` holds the world as last drawn.
    bool isPictureHeld = false;
    Atmosphere plainAtmosphere;
    std::vector<MeshRenderer*> meshes;
    std::vector<Job> jobs;
};

} // namespace engine
