#include "game/services/studio/QuillatManager.h"

#include <fmt/format.h>

#include "engine/app/Lifecycle.h"
#include "engine/base/ExceptionWatch.h"
#include "engine/content/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceInfo.h"
#include "game/services/studio/Quillat.h"
#include "game/services/studio/QuillatAdsCallBacks.h"
#include "game/services/studio/QuillatAttribution.h"
#include "game/services/studio/QuillatOfflineManager.h"
#include "game/services/studio/QuillatPlatformManager.h"
#include "game/services/studio/QuillatRemoteConfig.h"
#include "game/services/studio/QuillatState.h"

namespace QuillatSpace {
namespace {

constexpr float ConfigPollInterval = 0.1f;
constexpr float PingTick = 1;
constexpr int TicksPerPing = 20;
/// After a pause of this many seconds, a return counts as a new start.
constexpr int RestartPause = 120;
constexpr double ExceptionReportGap = 5;

std::int64_t UnixSeconds() {
    return std::chrono::round<std::chrono::seconds>(Global<Clock>().UtcNow()).time_since_epoch().count();
}

} // namespace

void QuillatManager::Init() {
    QuillatState& state = QuillatState::Get();
    if (std::exchange(state.initStarted, true)) return;
    const double startedAt = Global<Clock>().Seconds();

    Node& node = Node::Create("[Quillat]");
    node.SurviveSceneLoads();
    state.instance = node.AddComponent<QuillatManager>();

    const DeviceInfo& device = Global<DeviceInfo>();
    state.appVersion = Lifecycle::Version();
    state.device = device.model;
    state.deviceOS = device.operatingSystem;

    QuillatSavedSettings& saved = state.quillatSavedSettings = QuillatSavedSettings::Load();
    if (saved.deviceId.empty()) {
        saved.deviceId = device.identifier;
        saved.Save();
    }

    state.instance->StartTask(state.instance->StartUp(startedAt));
}

Task<> QuillatManager::StartUp(double startedAt) {
    QuillatState& state = QuillatState::Get();
    state.deviceIDFA = co_await QuillatPlatformManager::LookUpAdvertisingId();

    StartTask(QuillatRemoteConfig::RemoteConfigRoutine());
    while (!QuillatRemoteConfig::initialized()) co_await DelayRealtime(ConfigPollInterval);

    const QuillatRemoteJSONConfig& config = QuillatRemoteConfig::remoteJsonConfig();
    if (!config.version.empty()) state.appVersion = config.version;
    QuillatPlatformManager::Init();
    if (!config.game_settings.adjust_id.empty()) QuillatAttribution::Init();

    state.initialized = true;
    const int milliseconds = RoundToInt((Global<Clock>().Seconds() - startedAt) * 1000);
    Quillat::SendEvent("app_start", fmt::format("{}; Load time: {}ms", quillatVersion, milliseconds));

    QuillatAdsCallBacks::Init();
    StartTask(Ping());
    if (config.internals.offline_time_enabled) QuillatOfflineManager::StartTracking();
}

Task<> QuillatManager::Ping() {
    const QuillatState& state = QuillatState::Get();
    const QuillatSavedSettings& saved = state.quillatSavedSettings;
    std::vector<int> samples;
    samples.reserve(TicksPerPing);
    int ticks = 0;

    while (true) {
        const bool wasInLevel = state._level_started;
        const double tickStart = Time::Realtime();
        framesCountFPS = 0;
        co_await DelayRealtime(PingTick);

        const auto sample = static_cast<int>(static_cast<float>(framesCountFPS / (Time::Realtime() - tickStart)));
        const bool hasChanged = state._level_started != wasInLevel;
        if (++ticks >= TicksPerPing || hasChanged) {
            SendFPSEvent("ping", wasInLevel ? saved.level : 0, wasInLevel ? saved.stage : 0,
                         fmt::format("[{}]", fmt::join(samples, ",")));
            samples.clear();
            ticks = 0;
        }
        // A second in which a level began or ended belongs to neither side.
        if (!hasChanged) samples.push_back(sample);
    }
}

void QuillatManager::OnWake() {
    Lifecycle& lifecycle = Global<Lifecycle>();
    lifecycle.OnFocus.Subscribe(*this, [this](bool hasFocus) { hasFocus ? OnFocusRegained() : NotePause(); });
    lifecycle.OnPause.Subscribe(*this, [this](bool isPaused) {
        if (isPaused) NotePause();
    });
}

void QuillatManager::OnEnabled() {
    Global<ExceptionWatch>().OnLogged.Subscribe(*this, &QuillatManager::ReportException);
}

void QuillatManager::OnDisabled() {
    Global<ExceptionWatch>().OnLogged.Unsubscribe(*this);
    QuillatOfflineManager::CancelOfflineTask();
}

void QuillatManager::NotePause() {
    timePause = UnixSeconds();
}

void QuillatManager::OnFocusRegained() const {
    if (timePause <= 0 || UnixSeconds() - timePause < RestartPause) return;
    QuillatPlatformManager::Init();
    Quillat::SendEvent("app_start", "");
}

void QuillatManager::ReportException(std::string_view message, std::string_view where) {
    if (lastExceptionTime && Time::Realtime() - *lastExceptionTime <= ExceptionReportGap) return;
    lastExceptionTime = Time::Realtime();
    try {
        const DataValue record =
            DataValue::Map().Set("scene", Scene::Name()).Set("exception", message).Set("stackTrace", where);
        Quillat::SendEvent("wandisle_exception", WriteJson(record));
    } catch (const std::exception& failure) {
        Log::Warning("An exception could not be reported: {}", failure.what());
    }
}

bool QuillatManager::IsDebuggable() {
    return QuillatRemoteConfig::remoteJsonConfig().debug;
}

void QuillatManager::SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps) {
    QuillatPlatformManager::SendEvent({.name = eventName, .level = level, .stage = stage, .value = fps});
}

void QuillatManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                                 bool batchMode) {
    SendAdEvent(eventName, placement, "", "", 0, context, batchMode);
}

void QuillatManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                                 std::string_view networkPlacementID, double revenue, std::string_view context,
                                 bool batchMode) {
    QuillatPlatformManager::SendEvent({.name = eventName,
                                       .context = context,
                                       .placement = placement,
                                       .networkName = networkName,
                                       .networkPlacementID = networkPlacementID,
                                       .revenue = revenue,
                                       .batchMode = batchMode});
}

void QuillatManager::SendAttribution(QuillatInstallSource install) {
    const Ref<QuillatManager> manager = QuillatState::Get().instance;
    if (manager) manager->StartTask(manager->StoreAttribution(std::move(install)));
}

Task<> QuillatManager::StoreAttribution(QuillatInstallSource install) {
    co_await WaitUntil(Quillat::initialized);
    co_await NextFrame();
    QuillatSavedSettings& saved = QuillatState::Get().quillatSavedSettings;
    static_cast<QuillatInstallSource&>(saved) = std::move(install);
    saved.Save();
}

void QuillatManager::SendConversionData(const DataValue& conversion, std::string_view text) {
    if (!Quillat::initialized()) return;
    Quillat::SendEvent("conversion_data", text);

    QuillatSavedSettings& saved = QuillatState::Get().quillatSavedSettings;
    const DataValue* source = conversion.Find("media_source");
    if (!source) source = conversion.Find("af_status");
    if (source) saved.source = source->Text();
    if (const DataValue* campaign = conversion.Find("campaign")) saved.campaign = campaign->Text();
    saved.Save();
}

std::string QuillatManager::GetLocalizedText(std::string_view key, const QuillatLocalization::Values& values) {
    return QuillatLocalization::GetLocalizedText(key, values);
}

void QuillatManager::OverrideLanguage(QuillatLanguages language) {
    QuillatLocalization::OverrideLanguage(language);
}

void QuillatManager::TrackingPopupCallback(std::string status) {
    QuillatState::Get().trackingPopupStatus = std::move(status);
}

void QuillatManager::GetFcmTokenFromIos(std::string token) {
    Quillat::SendEvent("fcm_token", token);
    QuillatState::Get().FCMTokenFromIos = std::move(token);
}

} // namespace QuillatSpace
