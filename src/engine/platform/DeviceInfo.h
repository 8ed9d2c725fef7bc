#pragma once

#include <string>

namespace engine {

/// What the device says of itself: `Global<DeviceInfo>()`. The defaults stand for a device in tests and tools.
struct DeviceInfo {
    static DeviceInfo OfThisMachine();

    /// The same at every start on one device. It tells nothing about the device.
    std::string identifier = "0123456789abcdef";
    std::string model = "Virtual device";
    std::string operatingSystem = "Virtual system";
    /// The user's language as a lower-case ISO 639 code; empty when it is not known.
    std::string language = "en";
};

} // namespace engine
