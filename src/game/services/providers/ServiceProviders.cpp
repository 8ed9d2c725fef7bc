/*
 * Gives each slot a local implementation as the set is built. Callers dereference a provider
 * without a null check, so whoever replaces a slot has to put in a provider that is not null.
 */
#include "game/services/providers/ServiceProviders.h"

#include "game/services/local/JournalProviders.h"
#include "game/services/local/PlaceholderAdMediation.h"
#include "game/services/local/SettingsRemoteValues.h"

namespace game {

ServiceProviders::ServiceProviders()
    : studioPlugin(std::make_unique<JournalStudioPlugin>()),
      remoteValues(std::make_unique<SettingsRemoteValues>()),
      adMediation(std::make_unique<PlaceholderAdMediation>()),
      analytics(std::make_unique<JournalAnalyticsSdk>()),
      attribution(std::make_unique<JournalAttributionSdk>()),
      social(std::make_unique<JournalSocialSdk>()),
      crashReporter(std::make_unique<JournalCrashReporter>()),
      storeReview(std::make_unique<JournalStoreReview>()) {}

} // namespace game
