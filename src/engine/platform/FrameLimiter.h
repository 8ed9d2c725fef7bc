#pragma once

#include <chrono>

namespace engine {

/// Keeps a loop to a frame rate where the screen's refresh does not.
class FrameLimiter {
public:
    /// Sleeps until the next frame is due. A rate of 0 or less sets no limit.
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point due;
};

} // namespace engine
