/*
 * Starts the social SDK through its provider, reports the app's activation once it is up, and sets
 * the game's time scale to 0 while an overlay hides the game.
 */
#include "game/services/analytics/SocialSdkHelper.h"

#include "game/services/providers/ServiceProviders.h"

namespace game {

void SocialSdkHelper::Initialize() {
    if (Providers().social->IsInitialized()) return InitCallback();
    Providers().social->Initialize(InitCallback, OnHideGame);
}

void SocialSdkHelper::InitCallback() {
    if (!Providers().social->IsInitialized()) return Log::Warning("The social SDK failed to initialise");
    Providers().social->ReportAppActivation();
}

void SocialSdkHelper::OnHideGame(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
}

} // namespace game
