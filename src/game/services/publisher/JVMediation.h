#pragma once

#include "game/services/publisher/JVMediationCallbacks.h"

namespace Jolvane {

/// Advertisements. A callback is called once, when its advertisement is over, or at once with false when none is
/// ready. It may outlive its caller, so it captures a `Ref`.
class JVMediation {
public:
    static JVMediationCallbacks& Callbacks() { return Global<JVMediationCallbacks>(); }

    static bool IsBannerReady();
    static bool IsInterstitialReady();
    static bool IsRewardedReady();

    /// The callback hears true when it was shown.
    static void ShowInterstitial(std::string_view placement, Callback<void(bool)> callback);
    /// The callback hears true only when the reward was earned.
    static void ShowRewarded(Callback<void(bool)> callback, std::string_view placement);
    static void ShowBanner(std::string_view placement);
    static void HideBanner();
    static void ShowDebugger();
};

} // namespace Jolvane
