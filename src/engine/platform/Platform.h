#pragma once

#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Display.h"
#include "engine/platform/Haptics.h"

namespace engine {

/// The devices that an application runs on. A program fills this in, and the application takes it over. The
/// sound device goes to the `Mixer`, at any time.
struct Platform {
    std::unique_ptr<Clock> clock;
    /// An `OffscreenDisplay` of the default size unless given.
    std::unique_ptr<Display> display;
    /// May be null.
    std::unique_ptr<VibrationMotor> vibrationMotor;
    DeviceInfo deviceInfo;
};

} // namespace engine
