#pragma once

#include "game/Prelude.h"

namespace game {

class ISaveLoadService;

enum class PaidWith { Ticket, Advertisement };

/// Something that costs reward tickets or a rewarded advertisement.
struct RewardOffer {
    /// Nothing is given once it is gone, so the callbacks may capture it.
    Ref<Component> owner;
    std::string placement;
    int ticketCost = 1;
    /// Where on the screen "NO ADS" pops up. Without it the ad controller shows its own notice.
    std::optional<Vec3> noAdsPosition;
    /// Gives the reward. It also marks the offer as taken, and reports and counts a watched advertisement.
    Callback<void(PaidWith)> give;
    /// For an advertisement that was closed early. May be empty.
    Callback<> onNotEarned;
};

/// Takes the payment for an offer, gives its reward, and then saves both together. While an advertisement is pending
/// every request is ignored.
///
///     RewardPayment::Pay(*_saveLoadService, {.owner = this, .placement = "Perk", .give = [this](PaidWith) { ... }});
namespace RewardPayment {

/// With tickets if the player has enough, and otherwise with an advertisement.
void Pay(ISaveLoadService& save, const RewardOffer& offer);
/// False when nothing was paid.
bool PayWithTickets(ISaveLoadService& save, const RewardOffer& offer);
void PayWithAdvertisement(ISaveLoadService& save, const RewardOffer& offer);

} // namespace RewardPayment

} // namespace game
