/*
 * Steps the application by fixed frames, moving the virtual clock on by frameTime before each one
 * runs. RunFor and RunUntil turn seconds into a whole number of steps, so their limits are in game
 * time. While Measure keeps costs filled, the same Step also draws each frame and records its
 * cost.
 */
#include "playtest/Session.h"

#include <thread>

#include "engine/platform/Web.h"
#include "engine/render/Renderer.h"
#include "playtest/AllocationCount.h"

namespace playtest {

namespace {

template <class F>
double MillisecondsOf(F work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void Session::Step() {
    // A server answers in real time, and must not be timed out by a clock that races.
    if (Web::RequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(frameTime));
    clock.Advance(frameTime);
    if (costs) {
        costs->push_back(RunMeasuredFrame());
    } else {
        application.RunFrame();
    }
}

void Session::RunFor(double seconds) {
    for (int frames = RoundToInt(seconds / frameTime); frames > 0; --frames) Step();
}

// Asks before each step and once more at the end, so a condition that already holds runs no frame;
// 0.5 seconds at 60 frames a second allows at most 30.
bool Session::RunUntil(const Callback<bool()>& condition, double seconds) {
    for (int frames = RoundToInt(seconds / frameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

std::vector<FrameCost> Session::Measure(const Callback<>& play) {
    costs.emplace();
    try {
        play();
    } catch (...) {
        // Left filled, costs would make later steps go on drawing and recording.
        costs.reset();
        throw;
    }
    return *std::exchange(costs, std::nullopt);
}

FrameCost Session::RunMeasuredFrame() {
    FrameCost cost;
    const std::uint64_t allocationsBefore = AllocationCount();
    cost.logicMs = MillisecondsOf([this] { application.RunFrame(); });
    // Taken before drawing starts, so the renderer's allocations stay out.
    cost.allocations = AllocationCount() - allocationsBefore;
    cost.drawMs = MillisecondsOf([] {
        Renderer::Draw();
        Renderer::Finish();
    });
    cost.triangles = Renderer::Statistics().triangles;
    cost.drawCalls = Renderer::Statistics().drawCalls;
    return cost;
}

} // namespace playtest
