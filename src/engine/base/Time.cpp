#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double secondsSinceStart) {
    const double passed = std::max(secondsSinceStart - realtime, 0.0);
    const double scaled = std::min<double>(passed, MaxDelta) * scale;
    realtime += passed;
    now += scaled;
    unscaledDelta = static_cast<float>(passed);
    delta = static_cast<float>(scaled);
    ++frame;
}

bool Time::TakePhysicsStep() {
    if (static_cast<double>(physicsSteps + 1) * PhysicsStep > now) return false;
    ++physicsSteps;
    return true;
}

} // namespace engine
