#pragma once

#include "game/Prelude.h"

namespace game {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class AdLoadState { NotAttempted, Loaded, Failed };
enum class AdErrorCode { Unspecified, NoFill, NoNetwork, TimedOut };

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

/// What one network answered when it was asked for an advertisement.
struct AdNetworkResponse {
    std::string networkName;
    AdLoadState loadState = AdLoadState::NotAttempted;
    int latencyMilliseconds = 0;
    std::optional<AdError> error;
};

/// The networks that were asked for one advertisement, in order.
struct AdWaterfall {
    std::string name;
    int latencyMilliseconds = 0;
    std::vector<AdNetworkResponse> responses;
};

struct AdDetails {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    /// The game's name for the place where it is shown; empty until then.
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
    AdWaterfall waterfall;
};

struct AdLoadFailure {
    AdFormat format = AdFormat::Interstitial;
    AdError error;
    AdWaterfall waterfall;
};

/// The ad-mediation SDK. Once initialised it keeps one advertisement of each format loaded, and retries by itself.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// False on failure or time-out.
    virtual Task<bool> Initialize() = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    /// Only for a format that is ready. An interstitial or a rewarded advertisement then ends with either `OnClosed`
    /// or `OnDisplayFailed`.
    virtual void Show(AdFormat format, std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    /// Opens the SDK's own screen for developers.
    virtual void ShowDebugger() = 0;

    Event<const AdDetails&> OnLoaded;
    Event<const AdLoadFailure&> OnLoadFailed;
    Event<const AdDetails&> OnDisplayed;
    Event<const AdDetails&> OnDisplayFailed;
    Event<const AdDetails&> OnRevenuePaid;
    /// Comes before `OnClosed`.
    Event<const AdDetails&> OnRewardEarned;
    Event<const AdDetails&> OnClosed;
};

} // namespace game
