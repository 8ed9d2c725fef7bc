#include "FrameBench.h"
#include "engine/canvas/Text.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Counts frames in its text, as a timer on the screen does.
class Counter final : public Component {
    void OnFrame() override { RequireComponent<Text>().Format("{} / 250", Time::Frame()); }
};

/// A counter, beside so many panels of all the widgets, which are shown or switched off.
void LoadScreen(std::int64_t panels, bool shown) {
    std::string scene = "Screen:\n  - Canvas: {}\n    children:\n      - {name: Counter, template: Label}\n";
    for (int i = 0; i < panels; ++i) scene += fmt::format("      - {{template: WidgetSampler, active: {}}}\n", shown);
    Global<ContentLibrary>().Define(Scene::Folder, scene, "bench.yaml");
    Scene::LoadNow("Screen");
    Scene::Find("Counter")->AddComponent<Counter>();
}

/// Adds the drawing to each frame, which an unwatched application leaves out.
class Watcher final : public Component {
    void OnLateFrame() override {
        Renderer::Draw();
        Renderer::Finish();
    }
};

void HiddenPanels(benchmark::State& state) {
    FrameBench bench;
    LoadScreen(state.range(), false);
    bench.Measure(state);
}

void DrawPanel(benchmark::State& state) {
    FrameBench bench;
    LoadScreen(1, state.range() != 0);
    Scene::Find("Counter")->AddComponent<Watcher>();
    bench.Measure(state);
}

BENCHMARK(HiddenPanels)->ArgName("panels")->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawPanel)->ArgName("shown")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
