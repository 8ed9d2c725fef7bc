/*
 * Measures whole frames of an engine that is busy with ten thousand of one thing: turning nodes,
 * running tweens or resuming routines.
 */
#include "FrameBench.h"

namespace engine {
namespace {

class Spinner final : public Component {
    void OnFrame() override { GetNode().Rotate(Euler({0, 90 * Time::Delta(), 0})); }
};

class Waiter final : public Component {
    void OnFirstFrame() override { StartRoutine(CountFrames()); }

    Task<> CountFrames() {
        // Never finishes, so after the warm-up each measured frame resumes every routine exactly
        // once.
        while (true) {
            // DoNotOptimize keeps the count, which nothing else reads, from being optimized away.
            benchmark::DoNotOptimize(++frames);
            co_await NextFrame();
        }
    }

    int frames = 0;
};

void RotateNodes(benchmark::State& state) {
    FrameBench bench;
    for (int i = 0; i < state.range(); ++i) Node::Create("Spinner").AddComponent<Spinner>();
    bench.Measure(state);
}

void MoveTweens(benchmark::State& state) {
    FrameBench bench;
    for (int i = 0; i < state.range(); ++i) {
        // Endless loops keep all the tweens alive however many frames the benchmark chooses to
        // run. With an end, later frames would measure an emptier engine.
        tween::Move(Node::Create("Mover"), {1, 2, 3}, 2).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    bench.Measure(state);
}

void ResumeRoutines(benchmark::State& state) {
    FrameBench bench;
    for (int i = 0; i < state.range(); ++i) Node::Create("Waiter").AddComponent<Waiter>();
    bench.Measure(state);
}

BENCHMARK(RotateNodes)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveTweens)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ResumeRoutines)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
