/*
 * Puts a configuration in force in two steps, first from a local file and then from the backend.
 * Both steps parse into a fresh object and end in `Apply`, which hands the parts to the
 * localization and the shared state and keeps the whole for later queries. A step that fails
 * leaves the configuration of the step before untouched. A good answer is also written to the data
 * folder, where the next run of the same application version finds it.
 */
#include "game/services/studio/QuillatRemoteConfig.h"

#include "engine/app/Lifecycle.h"
#include "engine/canvas/text/LetterCase.h"
#include "engine/content/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/services/studio/QuillatBackend.h"
#include "game/services/studio/QuillatConfig.h"
#include "game/services/studio/QuillatState.h"

namespace QuillatSpace {
namespace {

constexpr float RequestTimeout = 5;
// Both bounds have nine digits, and so has each identifier drawn between them.
constexpr int FirstRequestId = 100'000'000;
constexpr int EndOfRequestIds = 900'000'000;

/// Encoded, so that no identifier can name another folder.
std::string ConfigFileName(std::string_view gameId, std::string_view version) {
    return fmt::format("GameConfig_{}_{}", PercentEncode(gameId), PercentEncode(version));
}

// An empty cache file counts as no copy, and the shipped file is read instead. The result is empty
// when neither has any text.
std::string ReadLocalCopy(const std::string& name) {
    const std::filesystem::path cache = Global<DataFolder>().Path() / name;
    const std::optional<std::string> cached = ReadFile(cache);
    if (cached && !cached->empty()) return *cached;

    std::error_code error;
    // A file that was never cached is normal and stays silent; only one that exists but cannot be
    // read is logged.
    if (!cached && std::filesystem::exists(cache, error)) {
        Log::Warning("LoadLocalGameConfig exception: {} cannot be read", name);
    }
    return ReadFile(Global<ContentLibrary>().Root() / "services" / name).value_or("");
}

std::string ConfigPath() {
    const QuillatState& state = QuillatState::Get();
    return fmt::format("/mobile/configs/{}/{}?request_id={}&device_idfa={}&device_id={}",
                       PercentEncode(QuillatConfig::gameId()), PercentEncode(Lifecycle::Version()),
                       Random::IntBelow(FirstRequestId, EndOfRequestIds), PercentEncode(state.deviceIDFA),
                       PercentEncode(state.quillatSavedSettings.deviceId));
}

} // namespace

Task<> QuillatRemoteConfig::RemoteConfigRoutine() {
    // Comes before the download, so that there are settings to use while the request runs and
    // after it fails.
    LoadLocalGameConfig(QuillatConfig::gameId(), Lifecycle::Version());
    co_await Download();
    Global<QuillatRemoteConfig>().isInitialized = true;
}

void QuillatRemoteConfig::LoadLocalGameConfig(std::string_view gameId, std::string_view version) {
    const std::string text = ReadLocalCopy(ConfigFileName(gameId, version));
    if (text.empty()) return;

    QuillatRemoteJSONConfig parsed;
    if (!FromJson(text, parsed)) return Log::Warning("LoadLocalGameConfig Resources exception: not a JSON object");
    // `Apply` replaces the whole configuration, so the version in force has to be carried over by
    // hand. It is empty until a download has brought one.
    parsed.version = remoteJsonConfig().version;
    Apply(std::move(parsed));
}

void QuillatRemoteConfig::EmbedConfig(std::string_view jsonText, std::string_view gameId) {
    const std::filesystem::path cache = Global<DataFolder>().Path() / ConfigFileName(gameId, Lifecycle::Version());
    if (const std::error_code error = ReplaceFile(cache, jsonText)) Log::Warning("Save exception: {}", error.message());
}

bool QuillatRemoteConfig::IsGdprForEurope() {
    // "True" and "TRUE" count as true; "1", "yes" and an empty text do not.
    return ToLowerCase(remoteJsonConfig().gdpr) == "true";
}

Task<> QuillatRemoteConfig::Download() {
    std::optional<WebRequest> request = BackendRequest(ConfigPath(), RequestTimeout);
    if (!request) co_return;

    const WebResponse response = co_await Web::Get(std::move(*request));
    if (response.IsNetworkError()) Log::Warning("Error: {}", response.error);
    if (!IsAnswered(response)) co_return;

    QuillatRemoteJSONConfig parsed;
    if (!FromJson(response.body, parsed)) co_return Log::Warning("The backend's configuration is not a JSON object");
    Apply(std::move(parsed));
    // The raw text is cached only after it has parsed, so a damaged answer never overwrites a
    // usable copy.
    EmbedConfig(response.body, QuillatConfig::gameId());
}

// The move has to come last, because the two lines before it still read from `parsed`.
void QuillatRemoteConfig::Apply(QuillatRemoteJSONConfig parsed) {
    QuillatLocalization::Setup(parsed.localization);
    QuillatState::Get().remoteConfig = parsed.game_config;
    Global<QuillatRemoteConfig>().config = std::move(parsed);
}

} // namespace QuillatSpace
