#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/ads/RewardPayment.h"
#include "game/progression/faculties/FacultyType.h"

namespace game {

class IAnalyticsService;
class ISaveLoadService;

/// One faculty's card in the pop-up: it previews the faculty, and sells it for a ticket or an advertisement.
class FacultySelectionView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Node& noAdsTransform, ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService);
    void SetSelected() { Select(true); }
    void SetUnselected() { Select(false); }
    /// Stops listening to the buttons and the tickets.
    void CleanUp() { _listener.reset(); }

    game::FacultyType FacultyType() const { return facultyType; }

    Event<game::FacultyType> OnPreviewClick;
    Event<game::FacultyType> OnGetReward;

private:
    void Bind(Button& button, Tween& shake, Callback<> action);
    void Select(bool isSelected);
    void ChooseGetButton() const;
    RewardOffer Offer();
    void Give(PaidWith paidWith);

    Ref<Image> backgroundImage;
    Ref<Node> selectedPlaceHolder;
    Ref<Button> previewButton;
    Ref<Button> getAdButton;
    Ref<Button> getTicketsButton;
    game::FacultyType facultyType = game::FacultyType::None;
    Asset<Sprite> selectedBackSprite;
    Asset<Sprite> unselectedBackSprite;

    bool _isSelected = false;
    Ref<Node> _noAdsTransform;
    /// Owns the subscriptions from `Init` until `CleanUp`.
    std::optional<TaskOwner> _listener;
    Tween _previewShake;
    Tween _adShake;
    Tween _ticketShake;

    ISaveLoadService* _saveLoadService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
