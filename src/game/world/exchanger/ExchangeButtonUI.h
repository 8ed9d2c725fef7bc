#pragma once

#include "engine/canvas/widgets/Slider.h"
#include "game/world/stations/StationPanel.h"

namespace game {

/// What an exchange would give and take.
struct ExchangeAmounts {
    int count = 0;
    int cost = 0;

    /// For this share of what the player holds. Anything at all costs at least 1.
    static ExchangeAmounts For(float held, float share, float exchangeRate);
};

/// The one panel on the HUD that serves all of a level's exchangers.
class ExchangeButtonUI final : public StationPanel {
public:
    void Describe(Fields& fields) override;
    void Construct(IStartupFactory& startupFactory) { _startupFactory = &startupFactory; }

    /// By the slider as it stands.
    ExchangeAmounts Amounts() const;

private:
    void Connect() override;
    bool FillOffer() override;
    bool DoesProgressFollow() const override { return true; }
    void LogClaimView(std::string_view occasion) const override { Log::Info("claim at {}", occasion); }

    void OnExchangerEnter(Node& anchor, GameResourceType paid, GameResourceType received, float rate, bool isClaimable);
    void OnSliderValueChanged() const;
    void OnBuyButtonClick();
    void OnClaimPressed();

    Ref<Slider> slider;
    Ref<Text> mainResourceText;
    Ref<Text> exchangeResourceText;
    Ref<Image> mainRes;
    Ref<Image> endRes;
    Ref<Image> progressImage;
    Ref<Image> claimIcon;

    GameResourceType _mainGameResourceType = GameResourceType::Book;
    GameResourceType _endGameResourceType = GameResourceType::Book;
    float exchangeRate = 1;
};

} // namespace game
