/*
 * Draws a frame with the chosen quality and scale, and can wait for it, read it back or report its
 * cost. The two choices live in one shared value that Draw reads anew, so a change shows in the
 * next frame. Draw clears the statistics before painting, so they tell of the latest frame alone.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/gl/Device.h"
#include "engine/render/passes/FramePainter.h"

namespace engine {

namespace {

constexpr float MinRenderScale = 0.1f;

struct Choices {
    int qualityLevel = 1;
    float renderScale = 1;
};

} // namespace

int Renderer::QualityLevel() {
    return Global<Choices>().qualityLevel;
}

void Renderer::SetQualityLevel(int level) {
    Global<Choices>().qualityLevel = std::clamp(level, 0, QualityLevels - 1);
}

float Renderer::RenderScale() {
    return Global<Choices>().renderScale;
}

void Renderer::SetRenderScale(float scale) {
    // NaN fails the comparison and so becomes the minimum too; 0.05 gives 0.1 and 2 gives 1.
    Global<Choices>().renderScale = scale > MinRenderScale ? std::min(scale, 1.0f) : MinRenderScale;
}

void Renderer::Draw() {
    gl::UseContext();
    Global<gl::Device>().statistics = {};
    Global<FramePainter>().Draw(QualityProfiles[QualityLevel()], RenderScale());
}

void Renderer::Finish() {
    if (FindGlobal<gl::Device>()) glFinish();
}

Bitmap Renderer::Capture() {
    Draw();
    Bitmap picture(Screen::Size());
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Blending can leave any alpha in the frame, while the picture has to be opaque.
    for (Rgba8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

DrawStatistics Renderer::Statistics() {
    const gl::Device* device = FindGlobal<gl::Device>();
    return device ? device->statistics : DrawStatistics{};
}

} // namespace engine
