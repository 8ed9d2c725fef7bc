#pragma once

#include "game/services/studio/QuillatLocalization.h"

// The backend's configuration, member for member as it is sent.
namespace QuillatSpace {

/// The game's own section. This game keeps nothing in it.
struct RemoteGameConfig {
    void Describe(Fields&) {}
};

struct QuillatGameSettings {
    void Describe(Fields& fields);

    /// Attribution is reported only when this is set.
    std::string adjust_id;
    std::string adjust_level_end_token;
    /// The level whose completion the attribution SDK hears of too.
    int adjust_level_end = -1;
    int notification_level_show = 0;
};

struct QuillatGameInternals {
    void Describe(Fields& fields);

    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
};

struct QuillatAdsConfig {
    void Describe(Fields& fields);

    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    bool test_ads = false;
};

struct QuillatAdsInternals {
    void Describe(Fields& fields);

    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
};

struct QuillatAdsPlacments {
    void Describe(Fields& fields);

    std::string placement;
    std::string status;
    std::string type;
};

struct QuillatRemoteJSONConfig {
    void Describe(Fields& fields);

    RemoteGameConfig game_config;
    QuillatGameSettings game_settings;
    QuillatGameInternals internals;
    QuillatAdsConfig ad_config;
    QuillatAdsInternals ad_internals;
    std::vector<QuillatAdsPlacments> ads_placements;
    std::vector<LocalizationData> localization;
    std::string version;
    bool debug = false;
    /// "true" in any letter case, or anything else for false.
    std::string gdpr;
};

} // namespace QuillatSpace
