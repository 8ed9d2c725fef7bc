#pragma once

#include "game/services/publisher/JVModuleCallbacks.h"

namespace Jolvane {

/// Remote values by key. The shipped ones can be read from the start. A read that fails logs an error and gives -1,
/// false or an empty text.
class JVRemoteConfig {
public:
    /// `OnInitialized` tells that the fetched values are in place.
    static JVModuleCallbacks& Callbacks();

    /// A key that has a value already keeps it.
    static void AddDefaultValue(std::string_view key, DataValue value);

    static int GetIntValue(std::string_view key);
    /// The decimal point is ".", whatever the device's own.
    static float GetFloat(std::string_view key);
    /// Also takes blanks, and "," as the decimal point.
    static double GetDoubleValue(std::string_view key);
    static bool GetBooleanValue(std::string_view key);
    static std::string GetStringValue(std::string_view key);
};

} // namespace Jolvane
