/*
 * Shows the price of the next wand level and takes the payment. NextCost finds the price row from
 * the saved level; FillOffer draws it, and a buy tap looks it up again before spending. Taps are
 * passed to UIController as upgrade, skip and claim requests, while its enter, exit and timer
 * events drive the panel. The loading checks on the price table keep rules that the drawing and
 * paying code relies on.
 */
#include "game/world/upgrader/WandUpgradeButtonUI.h"

#include "game/core/save/ISaveLoadService.h"
#include "game/ui/UIController.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

namespace {
constexpr Color Enough{0, 1, 0, 1};
constexpr Color TooFew{1, 0, 0, 1};
constexpr float ProgressViewDelay = 0.1f;
} // namespace

void ResourceLevelUpgrade::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("count", count);
    fields.Check(count > 0, "count must be above 0");
}

bool ResourceLevelUpgrade::IsHeld() const {
    // Holding exactly the asked amount is enough.
    return PlayerResourcesHolder::Instance()->Total(Type) >= static_cast<float>(count);
}

void WandUpgradeResources::Describe(Fields& fields) {
    fields.Required("level", level);
    fields.Optional("resources", resources);
    // IsHeld tests each line by itself, so a kind must not be split over lines: two lines of 5
    // would both pass with 5 held, although 10 are due.
    for (const ResourceLevelUpgrade& line : resources) {
        fields.Check(std::ranges::count(resources, line.Type, &ResourceLevelUpgrade::Type) == 1,
                     "a price names each kind once");
    }
}

void ResourceDisplay::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("countText", countText);
}

void WandUpgradeButtonUI::Describe(Fields& fields) {
    StationPanel::Describe(fields);
    fields.Required("wandUpgradeResources", wandUpgradeResources);
    fields.Required("resourceDisplays", resourceDisplays);
    fields.Required("levelText", levelText);
    // FillOffer walks the displays, not the price, so a line without a display would be charged
    // but never shown.
    for (const WandUpgradeResources& cost : wandUpgradeResources)
        fields.Check(cost.resources.size() <= resourceDisplays.size(),
                     "a price has more lines than there are displays");
}

void WandUpgradeButtonUI::Construct(IStartupFactory& startupFactory, ISaveLoadService& saveLoadService) {
    _startupFactory = &startupFactory;
    _saveLoadService = &saveLoadService;
}

void WandUpgradeButtonUI::Connect() {
    UIController& ui = *UIController::Instance();
    ui.OnUpgraderEnter.Subscribe(*this, &WandUpgradeButtonUI::Show);
    ui.OnUpgraderExit.Subscribe(*this, &WandUpgradeButtonUI::Leave);
    ui.OnUpgradeTimerSet.Subscribe(*this, &WandUpgradeButtonUI::OnTimerSet);
    OnTap(*buyButton, [this] { OnBuyButtonClick(); });
    OnTap(*skipButton, [] { UIController::Instance()->SkipUpgrader(); });
    OnTap(*claimButton, [this] { OnClaimPressed(); });
}

const WandUpgradeResources* WandUpgradeButtonUI::NextCost() const {
    const int nextLevel = _saveLoadService->Data().PlayerData.WandLevel.Value() + 1;
    const auto row = std::ranges::find(wandUpgradeResources, nextLevel, &WandUpgradeResources::level);
    // The pointer leads into the panel's own table, so it holds only while that table is
    // unchanged.
    return row == wandUpgradeResources.end() ? nullptr : &*row;
}

bool WandUpgradeButtonUI::FillOffer() {
    const WandUpgradeResources* cost = NextCost();
    // With no next price there is nothing to offer, and the widgets keep their former content.
    if (!cost) return false;
    levelText->Format("LVL {}", cost->level);
    // A price without lines counts as held, so such a level can be bought for nothing.
    buyButton->SetInteractable(std::ranges::all_of(cost->resources, &ResourceLevelUpgrade::IsHeld));

    // The loop covers every display, so that those left over from a longer price are switched off.
    // With 3 displays and a price of 2 lines, the third is hidden.
    for (std::size_t i = 0; i < resourceDisplays.size(); ++i) {
        const ResourceDisplay& display = resourceDisplays[i];
        const bool isUsed = i < cost->resources.size();
        display.icon->GetNode().SetActive(isUsed);
        display.countText->GetNode().SetActive(isUsed);
        if (!isUsed) continue;
        const ResourceLevelUpgrade& line = cost->resources[i];
        display.icon->SetSprite(IconOf(line.Type));
        display.countText->Format("{}", line.count);
        display.countText->SetColor(line.IsHeld() ? Enough : TooFew);
    }
    return true;
}

void WandUpgradeButtonUI::OnBuyButtonClick() {
    const WandUpgradeResources* cost = NextCost();
    if (!cost) return;
    // Checked again at the tap, because the button's state dates from the last fill and the stock
    // may have changed since. The whole price is tested before the first line is spent, so a
    // shortage never leaves it partly paid.
    if (!std::ranges::all_of(cost->resources, &ResourceLevelUpgrade::IsHeld)) {
        Log::Info("NOT ENOUGH RESOURCES");
        return;
    }
    // Paid first, so that the station saves the payment and the upgrade together.
    for (const ResourceLevelUpgrade& line : cost->resources)
        PlayerResourcesHolder::Instance()->TrySpend(line.Type, line.count);
    UIController::Instance()->Upgrade();
    OnBought(ProgressViewDelay);
}

void WandUpgradeButtonUI::OnClaimPressed() {
    // The claim is sent before the panel hides.
    UIController::Instance()->ClaimUpgrader();
    Hide();
}

REGISTER_COMPONENT(WandUpgradeButtonUI);

} // namespace game
