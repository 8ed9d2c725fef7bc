#include "game/services/studio/QuillatAdsCallBacks.h"

#include <fmt/format.h>

#include "engine/content/Json.h"
#include "game/services/providers/ServiceProviders.h"
#include "game/services/studio/Quillat.h"
#include "game/services/studio/QuillatManager.h"

namespace QuillatSpace {
namespace {

using game::AdDetails;
using game::AdFormat;

/// The backend's reports are calibrated to this factor, a hundred times the usual one.
constexpr double RevenueToCpm = 100.0 * 1000.0;

/// How the events of one format are spelt and sent.
struct FormatStyle {
    std::string_view prefix;
    std::string_view placement;
    std::string_view context;
    bool batchMode;
};

FormatStyle StyleOf(AdFormat format) {
    if (format == AdFormat::Interstitial) return {"int", "interstitial_placement", "interstitial_placement", false};
    if (format == AdFormat::Rewarded) return {"rew", "rewarded_placement", "rewarded_placement", false};
    return {"banner", "banner", "", true};
}

/// The text as it stands between the quotes of a JSON string.
std::string Escaped(std::string_view text) {
    const std::string quoted = WriteJson(text);
    return quoted.substr(1, quoted.size() - 2);
}

// The backend knows these three texts as they are, odd blanks included.

std::string LoadedContext(const AdDetails& ad) {
    return fmt::format(R"({{"waterfall_info_name": " {}", "waterfall_info_latency": "{}", "network": "{}", )"
                       R"("ad_unit_identifier": " {}" , "network_placement":"{}", "creative_identifier":"{}", )"
                       R"("placement": "{}", "revenue_cpm": "{:.15G}"}})",
                       Escaped(ad.waterfall.name), ad.waterfall.latencyMilliseconds, Escaped(ad.networkName),
                       Escaped(ad.adUnitIdentifier), Escaped(ad.networkPlacement), Escaped(ad.creativeIdentifier),
                       Escaped(ad.placement), ad.revenue * RevenueToCpm);
}

std::string ErrorContext(const game::AdLoadFailure& failure) {
    return fmt::format(R"({{"error_info": "{}: {}", "waterfall_info_name": " {}", "waterfall_info_latency": "{}" }})",
                       EnumName(failure.error.code), Escaped(failure.error.message), Escaped(failure.waterfall.name),
                       failure.waterfall.latencyMilliseconds);
}

std::string WaterfallContext(const game::AdWaterfall& waterfall) {
    std::vector<std::string> entries;
    entries.reserve(waterfall.responses.size());
    for (const auto& [networkName, loadState, latency, error] : waterfall.responses) {
        entries.push_back(fmt::format(
            R"({{"network_name":"{}","ad_load_state":"{}", "latency":"{}", "error_code":"{}", "error_message":"{}"}})",
            Escaped(networkName), EnumName(loadState), latency, error ? EnumName(error->code) : "",
            error ? Escaped(error->message) : ""));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

void ReportLoaded(const AdDetails& ad) {
    if (ad.format == AdFormat::Banner) return;
    const std::string name = fmt::format("{}_loaded", StyleOf(ad.format).prefix);
    QuillatManager::SendAdEvent(name, "", ad.networkName, ad.networkPlacement, ad.revenue, LoadedContext(ad), true);
    Quillat::SendEvent("waterfall_info_" + name, WaterfallContext(ad.waterfall));
}

void ReportLoadFailed(const game::AdLoadFailure& failure) {
    const std::string name = fmt::format("{}_not_loaded", StyleOf(failure.format).prefix);
    QuillatManager::SendAdEvent(name, "", ErrorContext(failure), true);
    Quillat::SendEvent("waterfall_info_" + name, WaterfallContext(failure.waterfall));
}

void Report(const AdDetails& ad, std::string_view what) {
    const FormatStyle style = StyleOf(ad.format);
    QuillatManager::SendAdEvent(fmt::format("{}_{}", style.prefix, what), style.placement, ad.networkName,
                                ad.networkPlacement, ad.revenue, style.context, style.batchMode);
}

} // namespace

QuillatAdsCallBacks::QuillatAdsCallBacks() {
    game::IAdMediation& mediation = *game::Providers().adMediation;
    mediation.OnLoaded.Subscribe(*this, ReportLoaded);
    mediation.OnLoadFailed.Subscribe(*this, ReportLoadFailed);

    // Each format counts as shown at a moment of its own.
    mediation.OnDisplayed.Subscribe(*this, [](const AdDetails& ad) {
        if (ad.format == AdFormat::Interstitial) Report(ad, "shown");
    });
    mediation.OnRewardEarned.Subscribe(*this, [](const AdDetails& ad) { Report(ad, "shown"); });
    mediation.OnRevenuePaid.Subscribe(*this, [](const AdDetails& ad) {
        if (ad.format == AdFormat::Banner) Report(ad, "shown");
        Report(ad, "paid");
    });
}

} // namespace QuillatSpace
