/*
 * Forwards static calls about advertisements either to the mediation module or straight to the ad
 * provider. Full-screen formats go through the module, which records the one on screen and holds
 * its callback until the result is known. Banners have no result to report, so they go to the
 * provider, and the module is asked only whether they may.
 */
#include "game/services/publisher/JVMediation.h"

#include "game/services/providers/ServiceProviders.h"
#include "game/services/publisher/JVMediationModule.h"

namespace Jolvane {
namespace {

using game::AdFormat;

// A module that has been destroyed counts as not ready, so a question asked while the application
// ends gets false.
bool IsReady(AdFormat format) {
    const JVMediationModule* module = JVMediationModule::Instance();
    return module && module->IsReady(format);
}

void ShowFullScreen(AdFormat format, std::string_view placement, Callback<void(bool)> callback) {
    if (JVMediationModule* module = JVMediationModule::Instance())
        module->ShowFullScreen(format, placement, std::move(callback));
}

} // namespace

bool JVMediation::IsBannerReady() {
    return IsReady(AdFormat::Banner);
}

bool JVMediation::IsInterstitialReady() {
    return IsReady(AdFormat::Interstitial);
}

bool JVMediation::IsRewardedReady() {
    return IsReady(AdFormat::Rewarded);
}

void JVMediation::ShowInterstitial(std::string_view placement, Callback<void(bool)> callback) {
    ShowFullScreen(AdFormat::Interstitial, placement, std::move(callback));
}

void JVMediation::ShowRewarded(Callback<void(bool)> callback, std::string_view placement) {
    ShowFullScreen(AdFormat::Rewarded, placement, std::move(callback));
}

void JVMediation::ShowBanner(std::string_view placement) {
    // Readiness of a banner ignores a full-screen advertisement, so this can go through while one
    // is up.
    if (IsBannerReady()) game::Providers().adMediation->Show(AdFormat::Banner, placement);
}

void JVMediation::HideBanner() {
    if (JVMediationModule::Instance()) game::Providers().adMediation->HideBanner();
}

void JVMediation::ShowDebugger() {
    if (JVMediationModule::Instance()) game::Providers().adMediation->ShowDebugger();
}

} // namespace Jolvane
