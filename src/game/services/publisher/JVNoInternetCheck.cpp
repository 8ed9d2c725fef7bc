/*
 * Probes a configured address at intervals and shows or hides a notice according to the answer.
 * OnWake registers defaults and waits for the remote values; their arrival sets the delays and the
 * switch and starts a probe. Further probes come from the physics step or the retry button, and
 * each one updates `hasConnection`, which in turn picks the delay before the next.
 */
#include "game/services/publisher/JVNoInternetCheck.h"

#include "engine/content/Settings.h"
#include "engine/platform/Web.h"
#include "game/services/providers/ServiceProviders.h"
#include "game/services/publisher/JVRemoteConfig.h"

namespace Jolvane {
namespace {

constexpr std::string_view SwitchKey = "JVNoInternetPopup";
constexpr std::string_view ConnectedDelayKey = "CheckInternetDelayWhenConnected";
constexpr std::string_view NotConnectedDelayKey = "CheckInternetDelayWhenNotConnected";
/// Room for any ordinary web page.
constexpr std::size_t MaxPageSize = std::size_t{8} << 20;
constexpr int FirstErrorStatus = 400;

} // namespace

REGISTER_COMPONENT(JVNoInternetCheck);

void JVNoInternetCheck::Describe(Fields& fields) {
    fields.Required("notice", notice);
    fields.Required("retryButton", retryButton);
}

void JVNoInternetCheck::OnWake() {
    notice->SetActive(false);
    // The defaults make sure that the later reads find a value even if the fetch fails. A missing
    // delay would read as -1, which the elapsed time exceeds at every step.
    JVRemoteConfig::AddDefaultValue(SwitchKey, isSwitchedOn);
    JVRemoteConfig::AddDefaultValue(ConnectedDelayKey, delayWhenConnected);
    JVRemoteConfig::AddDefaultValue(NotConnectedDelayKey, delayWhenNotConnected);
    // Late subscribers are not told, so this has to happen before the fetch ends. StartModules
    // instantiates the template before it starts the fetch.
    JVRemoteConfig::Callbacks().OnInitialized.Subscribe(*this, &JVNoInternetCheck::OnRemoteValuesReady);
    retryButton->OnClicked.Subscribe(*this, [this] {
        wasRetryPressed = true;
        StartCheck();
    });
}

void JVNoInternetCheck::OnRemoteValuesReady() {
    delayWhenConnected = JVRemoteConfig::GetDoubleValue(ConnectedDelayKey);
    delayWhenNotConnected = JVRemoteConfig::GetDoubleValue(NotConnectedDelayKey);
    isSwitchedOn = JVRemoteConfig::GetBooleanValue(SwitchKey);
    StartCheck();
}

void JVNoInternetCheck::OnPhysicsStep() {
    if (!isSwitchedOn) return;
    sinceLastCheck += Time::PhysicsStep;
    // With the built-in delays the next probe comes after 60 seconds when connected and after 30
    // when not.
    const double delay = hasConnection ? delayWhenConnected : delayWhenNotConnected;
    if (sinceLastCheck <= delay) return;

    Log::Info("Checking internet connection after {} secs...", delay);
    // Reset even if a probe is still running. StartCheck then starts nothing, and the next try
    // waits a whole delay.
    sinceLastCheck = 0;
    StartCheck();
}

void JVNoInternetCheck::StartCheck() {
    // One at a time, so that a late failure cannot overrule a newer success.
    if (!check.IsRunning()) check = StartTask(Check());
}

Task<> JVNoInternetCheck::Check() {
    const std::string& url = Settings::Text("connectivityUrl");
    if (url.empty()) co_return;

    const WebResponse response = co_await Web::Get({.url = url, .maxBodySize = MaxPageSize});
    // A redirect such as 302 still counts as a connection, but 404 or 500 does not, although a
    // server answered.
    hasConnection = !response.IsNetworkError() && response.status < FirstErrorStatus;
    Log::Write(LogLevel::Info, hasConnection ? "...Internet connection OK !" : "...No internet connection !");
    if (isSwitchedOn) hasConnection ? HideNotice() : ShowNotice();
    // Cleared only after HideNotice has reported it. A press while a probe is running counts for
    // that probe.
    wasRetryPressed = false;
}

void JVNoInternetCheck::ShowNotice() {
    // Returning here limits the event to one for each time the notice appears, not one for each
    // failed probe.
    if (notice->IsActive()) return;
    game::Providers().analytics->SendDesignEvent("NoInternetPopupDisplayed", 0.0f);
    notice->SetActive(true);
}

void JVNoInternetCheck::HideNotice() {
    if (!notice->IsActive()) return;
    game::Providers().analytics->SendDesignEvent(
        fmt::format("NoInternetPopupDisabledManually: {}", wasRetryPressed ? "True" : "False"));
    notice->SetActive(false);
}

} // namespace Jolvane
