#pragma once

#include "game/services/publisher/JVModuleCallbacks.h"

namespace Jolvane {

struct JVAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;
    std::string RevenuePrecision;
};

/// What the mediation module tells the game. `OnInitialized` means that advertisements can now load.
class JVMediationCallbacks final : public JVModuleCallbacks {
public:
    void Clear() override {
        JVModuleCallbacks::Clear();
        OnInterstitialClosed.Clear();
    }

    Event<const JVAdInfo&> OnInterstitialClosed;
};

} // namespace Jolvane
