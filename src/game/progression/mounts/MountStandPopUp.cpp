/*
 * Gives one reward in return for an advertisement or tickets. Both buttons hand the same offer to
 * RewardPayment, whose callback leads to Give; that plays the player's animation, hides the pop-up
 * and starts the ride's countdown. Construct must run before Init, which subscribes through the
 * save service.
 */
#include "game/progression/mounts/MountStandPopUp.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/progression/mounts/MountTimerBehaviour.h"
#include "game/ui/panels/FadingView.h"

namespace game {

void MountStandPopUp::Describe(Fields& fields) {
    fields.Required("view", view);
    fields.Required("closeButton", closeButton);
    fields.Required("getAdButton", getAdButton);
    fields.Required("getTicketsButton", getTicketsButton);
}

void MountStandPopUp::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void MountStandPopUp::Init() {
    closeButton->OnClicked.Subscribe(*this, [this] { Hide(); });
    getAdButton->OnClicked.Subscribe(*this,
                                     [this] { RewardPayment::PayWithAdvertisement(*_saveLoadService, Offer()); });
    // A click that comes once the view no longer counts as shown spends no tickets.
    getTicketsButton->OnClicked.Subscribe(*this, [this] {
        if (IsShowed()) RewardPayment::PayWithTickets(*_saveLoadService, Offer());
    });
    // The balance can change while the pop-up is open, so the tickets button follows it: gone at
    // 0, back at 1.
    _saveLoadService->RewardData().RewardTickets.OnValueChanged.Subscribe(*this, [this] { RefreshButtons(); });
}

void MountStandPopUp::Show() {
    view->Show();
    RefreshButtons();
}

void MountStandPopUp::Hide() {
    view->Hide();
}

bool MountStandPopUp::IsShowed() const {
    return view->IsShown();
}

void MountStandPopUp::RefreshButtons() const {
    getAdButton->GetNode().SetActive(true);
    getTicketsButton->GetNode().SetActive(_saveLoadService->RewardData().RewardTickets.Value() > 0);
}

// The callback ignores how the offer was paid, so both ways end in the same Give.
RewardOffer MountStandPopUp::Offer() {
    return {
        .owner = this, .placement = std::string(AdRewardPlacement), .noAdsPosition = Vec3(0), .give = [this](PaidWith) {
            Give();
        }};
}

void MountStandPopUp::Give() {
    _gameFactory->GameController().PlayerBehaviour().PlayLevelUpAnimation(true, true, false, true);
    Hide();
    OnGetReward.Raise();
    // Inactive nodes are searched too. In a scene without a timer the reward still stands, only
    // without a countdown.
    if (auto* timer = Scene::FindFirst<MountTimerBehaviour>(Search::IncludeInactive)) timer->Show();
}

REGISTER_COMPONENT(MountStandPopUp);

} // namespace game
