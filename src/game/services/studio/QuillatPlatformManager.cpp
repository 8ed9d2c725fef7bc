/*
 * Passes calls on to the native plugin and builds the JSON record that goes with each event. A
 * record mixes what the caller gave with the device data in the shared state and the install data
 * in the saved settings, read at the moment of sending. The advertising identifier is looked up
 * over several frames, and the caller gets a string whether or not the plugin throws.
 */
#include "game/services/studio/QuillatPlatformManager.h"

#include "engine/content/Json.h"
#include "game/services/providers/ServiceProviders.h"
#include "game/services/studio/QuillatConfig.h"
#include "game/services/studio/QuillatState.h"

namespace QuillatSpace {
namespace {

game::IStudioPlugin& Plugin() {
    return *game::Providers().studioPlugin;
}

/// The backend relies on the order of these keys.
std::string QuillatSendEventJson(const QuillatEvent& event, const QuillatState& state) {
    const QuillatSavedSettings& saved = state.quillatSavedSettings;
    DataValue record = DataValue::Map();
    // Only a missing value falls back: with 3 saved, an event without a level reports 3, but one
    // that gives 0 reports 0.
    record.Set("level", event.level.value_or(saved.level));
    record.Set("stage", event.stage.value_or(saved.stage));
    record.Set("context", event.context);
    record.Set("app_ver", state.appVersion);
    record.Set("device", state.device);
    record.Set("device_id", saved.deviceId);
    record.Set("device_idfa", state.deviceIDFA);
    record.Set("device_os", state.deviceOS);
    record.Set("source", saved.source);
    record.Set("campaign", saved.campaign);
    record.Set("creative", saved.creative);
    record.Set("tracker", saved.tracker);
    record.Set("external_device_id", saved.externalDeviceId);
    record.Set("source_app_id", saved.sourceAppId);
    record.Set("placement", event.placement);
    record.Set("ad_network", event.networkName);
    record.Set("network_placement_id", event.networkPlacementID);
    // The key is present in every record, so an event without revenue, at the default of -1, sends
    // 0.0.
    record.Set("revenue", event.revenue > -1 ? event.revenue : 0.0);
    record.Set("batch_mode", event.batchMode);
    return WriteJson(record);
}

} // namespace

void QuillatPlatformManager::Init() {
    Plugin().Init(QuillatConfig::appToken(), QuillatConfig::gameId());
}

void QuillatPlatformManager::SendEvent(const QuillatEvent& event) {
    const QuillatState& state = QuillatState::Get();
    if (state.initialized) Plugin().SendEvent(event.name, QuillatSendEventJson(event, state), event.value);
}

void QuillatPlatformManager::ShowRatePopup() {
    Plugin().ShowRatePopup();
}

Task<std::string> QuillatPlatformManager::LookUpAdvertisingId() {
    try {
        Plugin().DetermineAdvertisingInfo();
        // At least one frame passes before the first check, and the loop goes on for as long as
        // `CheckIdfa` returns true.
        do {
            co_await NextFrame();
        } while (Plugin().CheckIdfa());
    } catch (const std::exception& failure) {
        Log::Warning("The lookup of the advertising identifier failed: {}", failure.what());
    }

    // A separate attempt, so that the identifier is still asked for when the lookup above has
    // thrown.
    try {
        co_return Plugin().IDFA();
    } catch (const std::exception& failure) {
        Log::Warning("There is no advertising identifier: {}", failure.what());
    }
    co_return std::string(game::NilAdvertisingId);
}

} // namespace QuillatSpace
