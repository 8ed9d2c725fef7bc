/*
 * Keeps the current full-screen advertisement in `showing` from the call that shows it until the
 * SDK reports that it closed or failed, and then gives its callback one result. The reward event
 * only sets a flag, which the close event reads, so a reward has to be reported before the close
 * to count.
 */
#include "game/services/publisher/JVMediationModule.h"

#include "game/services/providers/ServiceProviders.h"
#include "game/services/publisher/JVMediation.h"

namespace Jolvane {
namespace {

using game::AdFormat;

game::IAdMediation& Sdk() {
    return *game::Providers().adMediation;
}

JVAdInfo InfoOf(const game::AdDetails& ad) {
    return {.AdUnitIdentifier = ad.adUnitIdentifier,
            .AdFormat = std::string(EnumName(ad.format)),
            .NetworkName = ad.networkName,
            .NetworkPlacement = ad.networkPlacement,
            .Placement = ad.placement,
            .CreativeIdentifier = ad.creativeIdentifier,
            .Revenue = ad.revenue,
            .RevenuePrecision = ad.revenuePrecision};
}

} // namespace

void JVMediationModule::OnWake() {
    Sdk().OnRewardEarned.Subscribe(*this, [this] {
        if (showing) showing->isRewardEarned = true;
    });
    Sdk().OnDisplayFailed.Subscribe(*this, [this] { Finish(false); });
    Sdk().OnClosed.Subscribe(*this, &JVMediationModule::OnClosed);
}

Task<> JVMediationModule::Initialize() {
    JVMediation::Callbacks().Initialization.Raise();
    const bool succeeded = co_await Sdk().Initialize();
    // A failure is published too, so those waiting for the module are told false.
    JVMediation::Callbacks().Complete(succeeded);
}

bool JVMediationModule::IsReady(AdFormat format) const {
    // Only full-screen formats are held back while `showing` is filled.
    return Sdk().IsReady(format) && (format == AdFormat::Banner || !showing);
}

void JVMediationModule::ShowFullScreen(AdFormat format, std::string_view placement, Callback<void(bool)> callback) {
    if (IsReady(format)) {
        // Filled before Show, so that an event raised from within that call already finds the
        // callback.
        showing = Showing{std::move(callback)};
        Sdk().Show(format, placement);
    } else if (callback) {
        callback(false);
    }
}

void JVMediationModule::OnClosed(const game::AdDetails& ad) {
    const bool isInterstitial = ad.format == AdFormat::Interstitial;
    // An interstitial has done its work once it closes, whereas a rewarded one closed early gives
    // false. The flag is read before Finish empties `showing`.
    Finish(isInterstitial || (showing && showing->isRewardEarned));
    if (isInterstitial) JVMediation::Callbacks().OnInterstitialClosed.Raise(InfoOf(ad));
}

// With `showing` empty this does nothing, so a second ending reported for one advertisement does
// not reach the callback twice.
void JVMediationModule::Finish(bool result) {
    // The callback may show the next one.
    const std::optional<Showing> finished = std::exchange(showing, std::nullopt);
    if (finished && finished->callback) finished->callback(result);
}

} // namespace Jolvane
