#pragma once

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/platform/Files.h"
#include "playtest/AllocationCount.h"

namespace engine {

/// An application on a virtual clock, in which one iteration of a benchmark is one whole frame.
class FrameBench {
public:
    FrameBench()
        : application({dataFolder.Path(), DefaultContentFolder()},
                      {.clock = std::make_unique<VirtualClock>(LocalTime())}) {}

    /// Warms up, runs the frames, and reports their mean number of allocations beside the time.
    void Measure(benchmark::State& state) {
        constexpr int WarmUpFrames = 10;
        for (int i = 0; i < WarmUpFrames; ++i) RunFrame();
        std::uint64_t allocations = 0;
        for ([[maybe_unused]] auto iteration : state) {
            const std::uint64_t before = playtest::AllocationCount();
            RunFrame();
            allocations += playtest::AllocationCount() - before;
        }
        state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    }

private:
    void RunFrame() {
        static_cast<VirtualClock&>(Global<Clock>()).Advance(1.0 / 60);
        application.RunFrame();
    }

    TemporaryFolder dataFolder;
    Application application;
};

} // namespace engine
