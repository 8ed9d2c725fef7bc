#pragma once

#include "game/services/studio/QuillatRemoteJSONConfig.h"

namespace QuillatSpace {

/// The studio's configuration for this game: the backend's if it answers, else the last one cached, else the shipped.
class QuillatRemoteConfig {
public:
    /// Applies the local copy, asks the backend, and sets `initialized` whatever comes of it.
    static Task<> RemoteConfigRoutine();
    /// Applies the cached copy, or else the shipped one, but for its `version`.
    static void LoadLocalGameConfig(std::string_view gameId, std::string_view version);
    /// Caches the text for this version of the application.
    static void EmbedConfig(std::string_view jsonText, std::string_view gameId);

    static bool initialized() { return Global<QuillatRemoteConfig>().isInitialized; }
    /// The configuration in force.
    static const QuillatRemoteJSONConfig& remoteJsonConfig() { return Global<QuillatRemoteConfig>().config; }

    static bool IsGdprEnabled() { return remoteJsonConfig().internals.gdpr_enabled; }
    static bool IsGdprForEurope();
    static bool IsNotUserConsentSet() { return IsGdprEnabled() && IsGdprForEurope(); }

private:
    static Task<> Download();
    static void Apply(QuillatRemoteJSONConfig parsed);

    QuillatRemoteJSONConfig config;
    bool isInitialized = false;
};

} // namespace QuillatSpace
