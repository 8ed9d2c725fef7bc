/*
 * Declares a pop-up in which two ways of paying lead to one reward. Construct stores the services,
 * Init wires the buttons, and the view alone holds whether it is shown.
 */
#pragma once

#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/ads/RewardPayment.h"

namespace game {

class FadingView;
class IGameFactory;
class ISaveLoadService;

/// Offers the broom for a ticket or an advertisement.
class MountStandPopUp final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    static constexpr std::string_view AdRewardPlacement = "RV_MountStand";

    void Init();
    void Show();
    void Hide();

    bool IsShowed() const;

    // Raised after the pop-up is told to hide and before the countdown starts.
    Event<> OnGetReward;

private:
    void RefreshButtons() const;
    RewardOffer Offer();
    void Give();

    Ref<FadingView> view;
    Ref<Button> closeButton;
    Ref<Button> getAdButton;
    Ref<Button> getTicketsButton;

    // Borrowed, and null until Construct has run.
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
