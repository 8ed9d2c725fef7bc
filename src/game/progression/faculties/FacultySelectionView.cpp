/*
 * Drives one faculty card: its look, its three buttons and the payment for its faculty. Init
 * connects the buttons through Bind, and a click either raises the preview event or sends an offer
 * to RewardPayment. When the payment succeeds, Give selects the card and raises OnGetReward, on
 * which the pop-up makes the change. Init must come before any selection, because choosing the
 * visible button reads the save service.
 */
#include "game/progression/faculties/FacultySelectionView.h"

#include "game/core/save/ISaveLoadService.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

namespace {
constexpr float ShakeTime = 1;
constexpr tween::Shake ButtonShake{.strength = 7, .vibrato = 7};
} // namespace

void FacultySelectionView::Describe(Fields& fields) {
    fields.Required("backgroundImage", backgroundImage);
    fields.Required("selectedPlaceHolder", selectedPlaceHolder);
    fields.Required("previewButton", previewButton);
    fields.Required("getAdButton", getAdButton);
    fields.Required("getTicketsButton", getTicketsButton);
    fields.Required("facultyType", facultyType);
    fields.Required("selectedBackSprite", selectedBackSprite);
    fields.Required("unselectedBackSprite", unselectedBackSprite);
    fields.Check(facultyType != game::FacultyType::None, "a card needs a faculty");
}

void FacultySelectionView::Init(Node& noAdsTransform, ISaveLoadService& saveLoadService,
                                IAnalyticsService& analyticsService) {
    _noAdsTransform = noAdsTransform;
    _saveLoadService = &saveLoadService;
    _analyticsService = &analyticsService;
    // A repeated Init destroys the earlier owner here, and its subscriptions go with it, so a
    // click is not handled twice.
    _listener.emplace();
    Bind(*previewButton, _previewShake, [this] { OnPreviewClick.Raise(facultyType); });
    Bind(*getAdButton, _adShake, [this] { RewardPayment::PayWithAdvertisement(*_saveLoadService, Offer()); });
    Bind(*getTicketsButton, _ticketShake, [this] { RewardPayment::PayWithTickets(*_saveLoadService, Offer()); });
    // The ticket count can change while the card is showing, and the card must then swap its
    // ticket and advertisement buttons.
    saveLoadService.RewardData().RewardTickets.OnValueChanged.Subscribe(*_listener, [this] { ChooseGetButton(); });
}

// The callback keeps references to the button and the shake, so both must outlive the
// subscription. The shakes passed in are members, one for each button, and so one button's shake
// does not hold back another's.
void FacultySelectionView::Bind(Button& button, Tween& shake, Callback<> action) {
    button.OnClicked.Subscribe(*_listener, [this, &button, &shake, action] {
        if (_isSelected) return;
        action();
        // A shake that began in the middle of another would end off its place.
        if (!shake.IsActive()) shake = tween::ShakePosition(button.GetNode(), ShakeTime, ButtonShake).SetUnscaled();
    });
}

void FacultySelectionView::Select(bool isSelected) {
    _isSelected = isSelected;
    backgroundImage->SetSprite(isSelected ? selectedBackSprite : unselectedBackSprite);
    previewButton->GetNode().SetActive(!isSelected);
    selectedPlaceHolder->SetActive(isSelected);
    ChooseGetButton();
}

// An unselected card shows one way to pay: with 1 ticket the ticket button, with 0 the
// advertisement button. A selected card shows neither.
void FacultySelectionView::ChooseGetButton() const {
    const bool hasTicket = _saveLoadService->RewardData().RewardTickets.Value() > 0;
    getTicketsButton->GetNode().SetActive(!_isSelected && hasTicket);
    getAdButton->GetNode().SetActive(!_isSelected && !hasTicket);
}

// Built anew at each click, so it carries the current position of the no-ads node. The give
// callback uses this card, which is also named as the owner.
RewardOffer FacultySelectionView::Offer() {
    return {.owner = this,
            .placement = fmt::format("RV_ChangeFaculty_{}", EnumName(facultyType)),
            .noAdsPosition = _noAdsTransform->Position(),
            .give = [this](PaidWith paidWith) { Give(paidWith); }};
}

// The card is selected before the event, and the pop-up's handler then refreshes all cards, which
// clears the previous one. A ticket payment ends there, while an advertisement is also reported
// and added to the saved total.
void FacultySelectionView::Give(PaidWith paidWith) {
    SetSelected();
    OnGetReward.Raise(facultyType);
    if (paidWith != PaidWith::Advertisement) return;
    _analyticsService->FacultyChangeRW(facultyType);
    StoredValue<int>& watched = _saveLoadService->Data().AnalyticsData.TotalRewardAdWatched;
    watched.SetValue(watched.Value() + 1);
}

REGISTER_COMPONENT(FacultySelectionView);

} // namespace game
