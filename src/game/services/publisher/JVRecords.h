#pragma once

#include "game/services/publisher/JVPrelude.h"

// The small records that the SDK's modules pass to each other.
namespace Jolvane {

enum class JVAdType { Interstitial, Rewarded, Banner, MREC, AppOpen };
enum class JVPlatform { IOS, Android };

/// An extra ad unit in the mediation's settings.
struct JVAdUnit {
    void Describe(Fields& fields) {
        fields.Required("unitId", unitId);
        fields.Optional("adType", adType);
        fields.Optional("platform", platform);
    }

    std::string unitId;
    JVAdType adType = JVAdType::Interstitial;
    JVPlatform platform = JVPlatform::IOS;
};

/// A module's panel for developers.
struct DebugElement {
    std::string moduleName;
    Ref<Node> debugPanel;
};

struct Location {
    std::string countryCode;
    std::string regionCode;
};

} // namespace Jolvane
