/*
 * Fills the exchange panel and passes its buttons on to UIController. Entering a station's zone
 * hands over the two resource kinds and the rate, and from then on the slider decides how much of
 * the player's holding is offered. Amounts are worked out afresh for display and for purchase, so
 * no stored offer can go stale.
 */
#include "game/world/exchanger/ExchangeButtonUI.h"

#include "game/ui/UIController.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

// Whole units count. Holding 5.8 at share 1 and rate 1.5 gives floor(5 / 1.5) = 3 received, and
// the cost of 4.5 is cut to 4. At rate 0.25, holding 1 at share 0.25 gives 1 received, and the
// cost of 0.25 is raised to 1.
ExchangeAmounts ExchangeAmounts::For(float held, float share, float exchangeRate) {
    // Both results are capped before the cast, since converting a float beyond the range of int is
    // undefined.
    constexpr float MostAtOnce = 1e9f;
    const float count = std::min(std::floor(std::floor(held) * share / exchangeRate), MostAtOnce);
    if (count < 1) return {};
    return {static_cast<int>(count), static_cast<int>(std::clamp(exchangeRate * count, 1.0f, MostAtOnce))};
}

void ExchangeButtonUI::Describe(Fields& fields) {
    StationPanel::Describe(fields);
    fields.Required("slider", slider);
    fields.Required("mainResourceText", mainResourceText);
    fields.Required("exchangeResourceText", exchangeResourceText);
    fields.Required("mainRes", mainRes);
    fields.Required("endRes", endRes);
    fields.Required("progressImage", progressImage);
    fields.Required("claimIcon", claimIcon);
}

void ExchangeButtonUI::Connect() {
    UIController& ui = *UIController::Instance();
    ui.OnExchangerEnter.Subscribe(*this, &ExchangeButtonUI::OnExchangerEnter);
    ui.OnExchangerExit.Subscribe(*this, &ExchangeButtonUI::Leave);
    ui.OnExchangeTimerSet.Subscribe(*this, &ExchangeButtonUI::OnTimerSet);
    OnTap(*buyButton, [this] { OnBuyButtonClick(); });
    OnTap(*skipButton, [] { UIController::Instance()->SkipExchanger(); });
    OnTap(*claimButton, [this] { OnClaimPressed(); });
    slider->OnValueChanged.Subscribe(*this, &ExchangeButtonUI::OnSliderValueChanged);
}

void ExchangeButtonUI::OnExchangerEnter(Node& anchor, GameResourceType paid, GameResourceType received, float rate,
                                        bool isClaimable) {
    _mainGameResourceType = paid;
    _endGameResourceType = received;
    exchangeRate = rate;
    // Kinds and rate are set before the slider, because its change handler computes the amounts
    // from them.
    slider->SetValue(0);

    const Asset<Sprite> icon = IconOf(received);
    mainRes->SetSprite(IconOf(paid));
    for (const Ref<Image>& image : {endRes, progressImage, claimIcon}) image->SetSprite(icon);
    Show(anchor, isClaimable);
    if (IsOffering()) Log::Info("{0} / {0} icon", EnumName(received));
}

ExchangeAmounts ExchangeButtonUI::Amounts() const {
    const float held = PlayerResourcesHolder::Instance()->Total(_mainGameResourceType);
    return ExchangeAmounts::For(held, slider->Value(), exchangeRate);
}

bool ExchangeButtonUI::FillOffer() {
    OnSliderValueChanged();
    return true;
}

void ExchangeButtonUI::OnSliderValueChanged() const {
    const auto [count, cost] = Amounts();
    mainResourceText->Format("{}", cost);
    exchangeResourceText->Format("{}", count);
    // With too little for a single unit both numbers are 0 and the button is locked.
    buyButton->SetInteractable(count != 0);
}

void ExchangeButtonUI::OnBuyButtonClick() {
    // The holding may have changed since the texts were last written, so the amounts are taken
    // again here.
    const auto [count, cost] = Amounts();
    UIController::Instance()->Exchange(count, cost);
    OnBought(0);
}

void ExchangeButtonUI::OnClaimPressed() {
    UIController::Instance()->ClaimExchanger();
    Hide();
}

REGISTER_COMPONENT(ExchangeButtonUI);

} // namespace game
