#pragma once

#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// What one event has to say. The rest of its record describes the device and the install.
struct QuillatEvent {
    std::string_view name;
    /// The saved level and stage unless given.
    std::optional<int> level;
    std::optional<int> stage;
    std::string_view context;
    /// Goes to the plugin beside the record.
    std::string_view value;
    std::string_view placement;
    std::string_view networkName;
    std::string_view networkPlacementID;
    /// Reported as 0 unless it is above -1.
    double revenue = -1;
    bool batchMode = true;
};

/// The bridge to the studio's native plugin.
class QuillatPlatformManager {
public:
    static void Init();
    /// An event is dropped until the SDK has started.
    static void SendEvent(const QuillatEvent& event);
    static void ShowRatePopup();
    /// The nil identifier when the lookup fails.
    static Task<std::string> LookUpAdvertisingId();
};

} // namespace QuillatSpace
