#pragma once

#include <cstdint>

#include "engine/base/Global.h"

namespace engine {

/// The frame's clocks, in seconds. They stand still during a frame.
class Time {
public:
    static constexpr float PhysicsStep = 0.02f;
    /// The most that one frame adds to game time, before the time scale.
    static constexpr float MaxDelta = 1.0f / 3;

    /// This frame's game time.
    static float Delta() { return Global<Time>().delta; }
    /// Game time since the application started.
    static double Now() { return Global<Time>().now; }
    /// This frame's real duration, neither scaled nor capped.
    static float UnscaledDelta() { return Global<Time>().unscaledDelta; }
    /// Real time since the application started.
    static double Realtime() { return Global<Time>().realtime; }
    /// Counts from 1; 0 before the first frame.
    static std::int64_t Frame() { return Global<Time>().frame; }

    static float Scale() { return Global<Time>().scale; }
    /// Takes effect with the next frame. At 0 frames still run, and physics does not step.
    static void SetScale(float scale) { Global<Time>().scale = scale > 0 ? scale : 0; }

    /// For the application: begins a frame at this real time.
    void BeginFrame(double secondsSinceStart);
    /// For the application: true while another physics step is due in this frame.
    bool TakePhysicsStep();

private:
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double realtime = 0;
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
};

} // namespace engine
