/*
 * Fills one perk card from its content row and reports the perk when the player gets it. An
 * ordinary card raises the event straight from the click. A rewarded card first goes through the
 * payment, and raises the same event from the payment's callback, so listeners need not tell the
 * two apart. The card does not apply the perk itself.
 */
#include "game/progression/levels/LevelUpPerkPartUI.h"

#include <fmt/format.h>

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/ads/AdController.h"
#include "game/ads/RewardPayment.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

REGISTER_COMPONENT(LevelUpPerkPartUI);

void PerkSpriteData::Describe(Fields& fields) {
    fields.Required("perk", perk);
    fields.Required("icon", icon);
    fields.Required("description", description);
    fields.Required("numbersText", numbersText);
    fields.Required("RVNumbersText", RVNumbersText);
}

void LevelUpPerkPartUI::Describe(Fields& fields) {
    fields.Required("contentData", contentData);
    fields.Required("getPerkButton", getPerkButton);
    fields.Required("icon", icon);
    fields.Required("description", description);
    fields.Optional("isRV", isRV);
    fields.Optional("rvColorHash", rvColorHash);
    fields.Optional("format", format);
    fields.Optional("rwTicketsCost", rwTicketsCost);
    fields.Check(rwTicketsCost >= 0, "rwTicketsCost must not be negative");
    // Walks every kind in the enum, not just those in use, because Show takes the row it finds
    // without testing for a miss.
    for (const std::string_view kind : EnumNames<LevelUpPerks>()) {
        const auto isOfKind = [kind](const PerkSpriteData& row) { return EnumName(row.perk) == kind; };
        fields.Check(std::ranges::any_of(contentData, isOfKind), fmt::format("contentData has no row for {}", kind));
    }
    try {
        // A trial run with an empty row. The format string comes from content and is parsed at run
        // time, so a bad one throws here instead of when a card is shown. An ordinary card does
        // not use the format, so nothing of it is tested there.
        Caption({});
    } catch (const fmt::format_error&) {
        fields.Check(false, "format may use only {0}, {1} and {2}");
    }
}

void LevelUpPerkPartUI::Construct(ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService) {
    _saveLoadService = &saveLoadService;
    _analyticsService = &analyticsService;
}

void LevelUpPerkPartUI::OnFirstFrame() {
    getPerkButton->OnClicked.Subscribe(*this, &LevelUpPerkPartUI::Choose);
}

void LevelUpPerkPartUI::Show(LevelUpPerks perk) {
    currentPerk = perk;
    GetNode().SetActive(true);
    const PerkSpriteData& row = *std::ranges::find(contentData, perk, &PerkSpriteData::perk);
    icon->SetSprite(row.icon);
    description->SetText(Caption(row));
    // A choice disables all cards of the screen, so a card must be enabled again for the next
    // offer.
    SetInteractable(true);
}

void LevelUpPerkPartUI::SetInteractable(bool toSet) {
    getPerkButton->SetInteractable(toSet);
}

std::string LevelUpPerkPartUI::Caption(const PerkSpriteData& row) const {
    // With the default format, a rewarded card with the numbers "+20%" and the description
    // "damage" gives "<color=#ffffff>+20%</color> damage". An ordinary card joins its own numbers
    // and the description with a space.
    return isRV ? fmt::format(fmt::runtime(format), rvColorHash, row.RVNumbersText, row.description)
                : row.numbersText + " " + row.description;
}

void LevelUpPerkPartUI::Choose() {
    // A free card taken while another card's advertisement is on its way would make two perks of one level.
    if (AdController::Instance()->IsAdPending()) return;
    if (!isRV) return OnPerkChosen.Raise(currentPerk);
    // The perk is handed over only in the `give` callback. When the reward is not earned, the card
    // just logs it and the offer stays open.
    RewardPayment::Pay(*_saveLoadService, {.owner = this,
                                           .placement = "Perk",
                                           .ticketCost = rwTicketsCost,
                                           .noAdsPosition = getPerkButton->GetNode().Position(),
                                           .give = [this](PaidWith paidWith) { OnPaid(paidWith); },
                                           .onNotEarned = [] { Log::Write(LogLevel::Info, "Reward No Watched"); }});
}

void LevelUpPerkPartUI::OnPaid(PaidWith paidWith) {
    // Takes the perk that the card holds now, not a copy from the time of the click, so a Show in
    // between changes what is given.
    OnPerkChosen.Raise(currentPerk);
    // A ticket also ends up here, but only a watched advertisement counts in the analytics and in
    // the saved total.
    if (paidWith != PaidWith::Advertisement) return;
    _analyticsService->RewardAdWatched("Rewarded_perk");
    StoredValue<int>& watched = _saveLoadService->Data().AnalyticsData.TotalRewardAdWatched;
    watched.SetValue(watched.Value() + 1);
}

} // namespace game
