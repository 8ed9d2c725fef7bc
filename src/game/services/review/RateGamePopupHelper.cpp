/*
 * Decides when the player may be asked for a review and remembers the last time in the
 * preferences. A level start and other callers meet in ShowReview, which applies the limits for
 * the session and for the days between requests.
 */
#include "game/services/review/RateGamePopupHelper.h"

#include "engine/platform/Preferences.h"
#include "game/core/helpers/Extensions.h"

namespace game {

REGISTER_COMPONENT(RateGamePopupHelper);

void RateGamePopupHelper::Describe(Fields& fields) {
    fields.Optional("minLevelToShow", minLevelToShow);
    fields.Optional("timeDelayInDays", timeDelayInDays);
}

void RateGamePopupHelper::OnSingletonWake() {
    rateGamePopupProvider = std::make_unique<AndroidRateGameProviderProvider>(*this);
}

void RateGamePopupHelper::ShowReview() {
    const LocalTime now = Global<Clock>().LocalNow();
    // With the default of 7 days, a call 6 days after the last request is refused and one after 7
    // full days passes. A clock set back before the saved time also refuses.
    if (showedInThisSession || now - GetLastShowTime() < std::chrono::days(timeDelayInDays)) return;
    // Saved before the store answers, so the wait runs from the request, even if that fails.
    SaveLastShowTime(now);
    rateGamePopupProvider->RequestStoreReview();
    Log::Info("Show Store Review");
    showedInThisSession = true;
}

void RateGamePopupHelper::OnLevelStartLoading(int level) {
    if (level >= minLevelToShow) ShowReview();
}

LocalTime RateGamePopupHelper::GetLastShowTime() {
    return Extensions::ConvertFromTimestamp(Global<Preferences>().GetInt(LastShowTimeKey));
}

void RateGamePopupHelper::SaveLastShowTime(LocalTime date) {
    Global<Preferences>().SetInt(LastShowTimeKey, Extensions::ConvertToTimestamp(date));
    Global<Preferences>().Flush();
}

} // namespace game
