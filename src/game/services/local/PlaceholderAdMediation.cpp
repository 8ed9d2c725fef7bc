/*
 * Plays the part of an ad network with screens made from local templates. Reload empties a
 * format's slot and starts Load, which waits, fills the slot and raises OnLoaded; Show then takes
 * the details from the slot. Closing a card reloads its format, while the banner keeps both its
 * slot and its node and is only hidden. Nothing becomes ready before Initialize has started the
 * first loads.
 */
#include "game/services/local/PlaceholderAdMediation.h"

#include "engine/content/Settings.h"
#include "game/services/local/PlaceholderAdCard.h"
#include "game/services/local/PlaceholderAdDebugger.h"

namespace game {
namespace {

constexpr const char* NetworkName = "Placeholder";
constexpr int LoadMilliseconds = 250;
// In seconds, unlike LoadMilliseconds: Load passes it to DelayRealtime as it stands.
constexpr float RetryDelay = 30;

AdWaterfall WaterfallOf(AdLoadState state, std::optional<AdError> error = {}) {
    return {"Local", LoadMilliseconds, {{NetworkName, state, LoadMilliseconds, std::move(error)}}};
}

/// It earns nothing, and says so.
AdDetails PlaceholderAd(AdFormat format) {
    return {.format = format,
            .adUnitIdentifier = std::string(EnumName(format)),
            .networkName = NetworkName,
            .networkPlacement = "local",
            .creativeIdentifier = "card",
            .revenue = 0,
            .revenuePrecision = "exact",
            .waterfall = WaterfallOf(AdLoadState::Loaded)};
}

Node& Open(std::string_view templateName) {
    Node& screen = Template::Load(templateName).Instantiate();
    // A card that went away with its scene would never raise OnClosed, and isCardUp would stay
    // set.
    screen.SurviveSceneLoads();
    return screen;
}

} // namespace

PlaceholderAdMediation::PlaceholderAdMediation() : hasFill(Settings::Find("ads")["fill"].AsBool().value_or(true)) {}

Task<bool> PlaceholderAdMediation::Initialize() {
    isInitialized = true;
    ReloadAll();
    co_return true;
}

bool PlaceholderAdMediation::IsReady(AdFormat format) const {
    const auto slot = slots.find(format);
    // One card at a time: while one is up, neither card format is ready, even if it is loaded. The
    // banner is exempt.
    return slot != slots.end() && slot->second.loaded && (format == AdFormat::Banner || !isCardUp);
}

void PlaceholderAdMediation::Show(AdFormat format, std::string_view placement) {
    if (!IsReady(format)) return;
    // A copy, so that the placement is not written into the slot, which the banner uses again for
    // later showings.
    AdDetails ad = *slots[format].loaded;
    ad.placement = placement;
    try {
        format == AdFormat::Banner ? ShowBanner(ad) : ShowCard(ad);
    } catch (const ContentError&) {
        Log::CurrentException("a placeholder advertisement");
        OnDisplayFailed.Raise(ad);
    }
}

void PlaceholderAdMediation::ShowCard(const AdDetails& ad) {
    const bool isRewarded = ad.format == AdFormat::Rewarded;
    Log::Info("Placeholder {} advertisement shown for '{}'", isRewarded ? "rewarded" : "interstitial", ad.placement);
    auto& card =
        Open(isRewarded ? "PlaceholderRewardedAd" : "PlaceholderInterstitialAd").RequireComponent<PlaceholderAdCard>();
    if (isRewarded) card.OnWatched.Subscribe(*this, [this, ad] { OnRewardEarned.Raise(ad); });
    card.OnClosed.Subscribe(*this, [this, ad] {
        isCardUp = false;
        // The flag is cleared and the reload begun before OnClosed is raised, so a listener can
        // show the other card format at once if it is loaded. With fill, this format is ready
        // again after 250 / 1000 = 0.25 seconds.
        Reload(ad.format);
        OnClosed.Raise(ad);
    });
    // Set only once the card has opened, so a template that throws does not block later cards.
    isCardUp = true;
    OnDisplayed.Raise(ad);
    OnRevenuePaid.Raise(ad);
}

void PlaceholderAdMediation::ShowBanner(const AdDetails& ad) {
    // A banner that exists is only made visible again. OnDisplayed and OnRevenuePaid are raised
    // just for a newly opened one.
    if (banner) return banner->SetActive(true);

    banner = Open("PlaceholderBannerAd");
    banner->GetComponentInChildren<Button>()->OnClicked.Subscribe(*this, &PlaceholderAdMediation::HideBanner);
    OnDisplayed.Raise(ad);
    OnRevenuePaid.Raise(ad);
}

void PlaceholderAdMediation::HideBanner() {
    if (banner) banner->SetActive(false);
}

void PlaceholderAdMediation::ShowDebugger() {
    if (debugger) return;
    debugger = Open("PlaceholderAdDebugger");
    debugger->RequireComponent<PlaceholderAdDebugger>().Inspect(*this);
}

void PlaceholderAdMediation::SetFill(bool value) {
    hasFill = value;
    // Before Initialize the new value is only stored, and the first loads will follow it.
    if (isInitialized) ReloadAll();
}

void PlaceholderAdMediation::ReloadAll() {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) Reload(format);
}

void PlaceholderAdMediation::Reload(AdFormat format) {
    Slot& slot = slots[format];
    slot.loaded.reset();
    // Two loads running for one format would both fill the slot and raise OnLoaded.
    slot.loading.Stop();
    slot.loading = StartTask(Load(format));
}

Task<> PlaceholderAdMediation::Load(AdFormat format) {
    co_await DelayRealtime(LoadMilliseconds / 1000.0f);
    // Each round without fill raises OnLoadFailed and waits 30 seconds. SetFill does not have to
    // wait for that, as its reload stops this task and starts a new one.
    while (!hasFill) {
        const AdError noFill{AdErrorCode::NoFill, "Placeholders are switched off"};
        OnLoadFailed.Raise({format, noFill, WaterfallOf(AdLoadState::Failed, noFill)});
        co_await DelayRealtime(RetryDelay);
    }
    const AdDetails ad = PlaceholderAd(format);
    // The slot is filled before the event, so a listener to OnLoaded already finds the format
    // loaded.
    slots[format].loaded = ad;
    OnLoaded.Raise(ad);
}

} // namespace game
