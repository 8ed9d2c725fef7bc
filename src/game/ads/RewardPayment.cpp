/*
 * Settles an offer with tickets where they suffice, and otherwise with a rewarded advertisement.
 * Tickets pay at once, while an advertisement finishes in a later callback; both ways give the
 * reward through GiveAndSave.
 */
#include "game/ads/RewardPayment.h"

#include "game/ads/AdController.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/ui/overlay/PopUpOverlayTextController.h"

namespace game::RewardPayment {

namespace {

// Saving before the reward is given would store the spent tickets without what they bought.
void GiveAndSave(ISaveLoadService& save, const RewardOffer& offer, PaidWith paidWith) {
    offer.give(paidWith);
    save.ForceSave();
}

} // namespace

void Pay(ISaveLoadService& save, const RewardOffer& offer) {
    if (!PayWithTickets(save, offer)) PayWithAdvertisement(save, offer);
}

bool PayWithTickets(ISaveLoadService& save, const RewardOffer& offer) {
    StoredValue<int>& tickets = save.RewardData().RewardTickets;
    if (AdController::Instance()->IsAdPending() || tickets.Value() < offer.ticketCost) return false;
    tickets.SetValue(tickets.Value() - offer.ticketCost);
    GiveAndSave(save, offer, PaidWith::Ticket);
    return true;
}

void PayWithAdvertisement(ISaveLoadService& save, const RewardOffer& offer) {
    AdController& ads = *AdController::Instance();
    if (ads.IsAdPending()) return;
    // With advertisements off this check is skipped, because ShowReward then grants the reward
    // without one.
    if (offer.noAdsPosition && ads.AdEnabled() && !ads.IsRewardedVideoReady())
        return PopUpOverlayTextController::ShowText("NO ADS\n available", *offer.noAdsPosition);

    // The offer is copied, as the caller's may be a temporary, but the save service is held by
    // reference and must outlive the advertisement.
    ads.ShowReward(
        [&save, offer](bool wasEarned) {
            if (!offer.owner) return;
            if (wasEarned)
                GiveAndSave(save, offer, PaidWith::Advertisement);
            else if (offer.onNotEarned)
                offer.onNotEarned();
        },
        offer.placement);
}

} // namespace game::RewardPayment
