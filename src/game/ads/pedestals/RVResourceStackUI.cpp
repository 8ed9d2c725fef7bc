/*
 * Drives the shared buy button from the events of UIController. Entering a zone stores its anchor
 * and callback and shows the button, and leaving or buying hides it. A press runs the stored
 * callback, so the zone entered last decides what is bought.
 */
#include "game/ads/pedestals/RVResourceStackUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/FadingView.h"

namespace game {

namespace {
constexpr float ForceHideDelay = 1;
} // namespace

REGISTER_COMPONENT(RVResourceStackUI);

void RVResourceStackUI::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("buyButton", buyButton);
    fields.Required("priceIcon", priceIcon);
    fields.Required("rvSprite", rvSprite);
    fields.Required("ticketSprite", ticketSprite);
}

void RVResourceStackUI::Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory) {
    _saveLoadService = &saveLoadService;
    _gameFactory = &gameFactory;
}

void RVResourceStackUI::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &RVResourceStackUI::SetUp);
}

void RVResourceStackUI::SetUp() {
    buyButton->OnClicked.Subscribe(*this, [this] {
        // The callback is empty until the first zone has been entered.
        if (onBuyCallback) onBuyCallback();
    });
    UIController& hub = *UIController::Instance();
    hub.OnRVEnter.Subscribe(*this, [this](Node& anchor, const Callback<>& callback) {
        // The anchor is stored first because Show places the button by it.
        uiPosition = anchor;
        onBuyCallback = callback;
        Show();
    });
    hub.OnRVExit.Subscribe(*this, &RVResourceStackUI::Hide);
    hub.OnBought.Subscribe(*this, &RVResourceStackUI::Hide);

    StoredValue<int>& tickets = _saveLoadService->RewardData().RewardTickets;
    tickets.OnValueChanged.Subscribe(*this, &RVResourceStackUI::ShowPrice);
    // The subscription reports later changes only, so the first icon is set by hand.
    ShowPrice(tickets.Value());
}

void RVResourceStackUI::ShowPrice(int tickets) const {
    // A balance of 0 shows the advertisement icon, and 1 or more the ticket.
    priceIcon->SetSprite(tickets < 1 ? rvSprite : ticketSprite);
}

void RVResourceStackUI::Show() {
    // The anchor belongs to a pedestal that may have been destroyed since.
    if (uiPosition) content->ShowAt(*uiPosition);
}

void RVResourceStackUI::Hide() {
    content->Hide();
}

Task<> RVResourceStackUI::ForceHide() {
    // Real time keeps running while game time is stopped, so the button goes away even then.
    co_await DelayRealtime(ForceHideDelay);
    content->HideImmediately();
}

} // namespace game
