#pragma once

#include "game/Prelude.h"

namespace game {

/// The time that a real service takes to answer. The game counts on it: the start-up scene subscribes to completions
/// that are raised only once. It is counted in frames, so that it outlasts the boot however slow the device.
inline Task<> StartUpLatency() {
    constexpr int Frames = 30;
    for (int frame = 0; frame < Frames; ++frame) co_await NextFrame();
}

} // namespace game
