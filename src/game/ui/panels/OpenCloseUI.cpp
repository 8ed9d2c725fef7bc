/*
 * Ties the pop-up to its HUD button: one click handler opens or closes the window by its current
 * state and scales the button the opposite way.
 */
#include "game/ui/panels/OpenCloseUI.h"

namespace game {

void OpenCloseUI::Describe(Fields& fields) {
    PopUpUI::Describe(fields);
    fields.Optional("isAlwaysAvailable", isAlwaysAvailable);
    fields.Required("showHideButton", showHideButton);
    fields.Optional("scaleButtonDuration", scaleButtonDuration);
    fields.Optional("finger", finger);
}

void OpenCloseUI::Init() {
    PopUpUI::Init();
    if (finger) finger->SetActive(false);
    showHideButton->OnClicked.Subscribe(*this, &OpenCloseUI::ShowHide);
    TurnButton(isAlwaysAvailable || (CanShowButton() && !IsAnyPopUpShowedStatic()));
}

void OpenCloseUI::ShowHide() {
    if (IsShowed()) {
        ShowButton(false);
        Hide();
    } else {
        Show();
        HideButton();
    }
}

// Forcing skips the derived class's condition. If that condition refuses, the button keeps its
// present scale.
void OpenCloseUI::ShowButton(bool isForced) {
    if (isForced || CanShowButton()) ScaleButton(1);
}

void OpenCloseUI::ScaleButton(float scale) const {
    // Ends the opposite scaling, so that two tweens don't compete for the same button.
    tween::Kill(showHideButton->GetNode());
    tween::Scale(showHideButton->GetNode(), scale, scaleButtonDuration).SetEase(Ease::InOutCubic);
}

} // namespace game
