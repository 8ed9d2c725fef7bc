#include "FrameBench.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Draws the diorama at one quality level, with a travelling camera and one shadow that moves.
void DrawDiorama(benchmark::State& state) {
    const FrameBench bench;
    Scene::LoadNow("Diorama");
    Renderer::SetQualityLevel(static_cast<int>(state.range()));
    Node& camera = *Scene::Find("Camera");
    Node& apprentice = *Scene::Find("Apprentice");
    const Vec3 start = camera.Position();
    Renderer::Draw();
    float seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        seconds += 1.0f / 60;
        camera.SetPosition(start + axis::Forward * 6.0f * std::sin(seconds));
        apprentice.Rotate(Euler({0, 1, 0}));
        Renderer::Draw();
        Renderer::Finish();
    }
    state.counters["triangles"] = Renderer::Statistics().triangles;
}

BENCHMARK(DrawDiorama)->DenseRange(0, Renderer::QualityLevels - 1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
