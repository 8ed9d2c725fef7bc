/*
 * Ties each member of the configuration to its JSON key. The root's `Describe` names the sections,
 * and each section's own `Describe` names the values inside it. The quoted keys are what has to
 * match the backend's text, so a C++ type can be renamed without touching the format, but a key
 * cannot.
 */
#include "game/services/studio/QuillatRemoteJSONConfig.h"

namespace QuillatSpace {

// Without its key, `adjust_level_end` stays at -1.
void QuillatGameSettings::Describe(Fields& fields) {
    fields.Optional("adjust_id", adjust_id);
    fields.Optional("adjust_level_end_token", adjust_level_end_token);
    fields.Optional("adjust_level_end", adjust_level_end);
    fields.Optional("notification_level_show", notification_level_show);
}

// The defaults differ: without their keys the consent and offline-time switches stay off, while
// the ads and notifications stay on.
void QuillatGameInternals::Describe(Fields& fields) {
    fields.Optional("gdpr_enabled", gdpr_enabled);
    fields.Optional("offline_time_enabled", offline_time_enabled);
    fields.Optional("banner_enabled", banner_enabled);
    fields.Optional("interstitial_enabled", interstitial_enabled);
    fields.Optional("rewarded_enabled", rewarded_enabled);
    fields.Optional("notification_enabled", notification_enabled);
}

// An empty section leaves 30, 35 and 45 for the three waits that have a default above 0, and an
// empty array.
void QuillatAdsConfig::Describe(Fields& fields) {
    fields.Optional("after_start", after_start);
    fields.Optional("between_interstitial", between_interstitial);
    fields.Optional("between_interstitial_array", between_interstitial_array);
    fields.Optional("after_rewarded", after_rewarded);
    fields.Optional("after_first_start", after_first_start);
    fields.Optional("test_ads", test_ads);
}

void QuillatAdsInternals::Describe(Fields& fields) {
    fields.Optional("banner_id", banner_id);
    fields.Optional("interstitial_id", interstitial_id);
    fields.Optional("rewarded_id", rewarded_id);
}

// Describes one element of the `ads_placements` list.
void QuillatAdsPlacments::Describe(Fields& fields) {
    fields.Optional("placement", placement);
    fields.Optional("status", status);
    fields.Optional("type", type);
}

void QuillatRemoteJSONConfig::Describe(Fields& fields) {
    fields.Optional("game_config", game_config);
    fields.Optional("game_settings", game_settings);
    fields.Optional("internals", internals);
    fields.Optional("ad_config", ad_config);
    fields.Optional("ad_internals", ad_internals);
    fields.Optional("ads_placements", ads_placements);
    fields.Optional("localization", localization);
    fields.Optional("version", version);
    fields.Optional("debug", debug);
    fields.Optional("gdpr", gdpr);
}

} // namespace QuillatSpace
