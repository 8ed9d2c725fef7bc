/*
 * Runs the store review as a routine of two steps: it requests the review information, then
 * launches the dialogue with it, and skips the launch if the request gave none.
 */
#include "game/services/review/IRateGamePopupProvider.h"

#include "game/services/providers/ServiceProviders.h"

namespace game {

namespace {

Task<> Review() {
    co_await NextFrame();
    // This reference is used across both waits, so the provider must not be replaced until the
    // routine ends.
    IStoreReview& store = *Providers().storeReview;
    const std::optional<ReviewInformation> information = co_await store.RequestReview();
    if (!information)
        Log::Error("Review request fail!");
    else if (!co_await store.LaunchReview(*information))
        Log::Error("Review launch fail!");
}

} // namespace

void AndroidRateGameProviderProvider::RequestStoreReview() {
    host->StartRoutine(Review());
}

} // namespace game
