#pragma once

#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "game/Prelude.h"

namespace playtest {

using namespace game;

/// What one drawn frame cost.
struct FrameCost {
    double logicMs = 0;
    double drawMs = 0;
    std::uint64_t allocations = 0;
    int triangles = 0;
    int drawCalls = 0;
};

/// Runs an application's frames on its virtual clock, as fast as the machine allows.
class Session {
public:
    Session(Application& application, VirtualClock& clock, int framesPerSecond = 60)
        : application(application), clock(clock), frameTime(1.0 / framesPerSecond) {}

    void Step();
    void RunFor(double seconds);
    /// False when the condition still does not hold after `seconds`.
    [[nodiscard]] bool RunUntil(const Callback<bool()>& condition, double seconds);

    void SetFocused(bool focused) { application.SetFocused(focused); }

    /// Draws and times every frame that `play` runs.
    std::vector<FrameCost> Measure(const Callback<>& play);

private:
    FrameCost RunMeasuredFrame();

    Application& application;
    VirtualClock& clock;
    double frameTime;
    std::optional<std::vector<FrameCost>> costs;
};

} // namespace playtest
