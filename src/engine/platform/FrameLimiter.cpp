#include "engine/platform/FrameLimiter.h"

#include <thread>

namespace engine {

void FrameLimiter::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    due = std::max(due + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
}

} // namespace engine
