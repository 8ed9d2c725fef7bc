/*
 * Shows the button at the node that UIController's enter event carries, hides it on the exit
 * event, and reports a click back to UIController. The subscriptions wait for the game factory to
 * be initialized.
 */
#include "game/progression/faculties/ChooseFacultyPopUpButton.h"

#include "game/core/level/IGameFactory.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/FadingView.h"

namespace game {

void ChooseFacultyPopUpButton::Describe(Fields& fields) {
    fields.Required("view", view);
    fields.Required("button", button);
}

void ChooseFacultyPopUpButton::Construct(IGameFactory& gameFactory) {
    _gameFactory = &gameFactory;
}

void ChooseFacultyPopUpButton::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &ChooseFacultyPopUpButton::SetUp);
}

void ChooseFacultyPopUpButton::SetUp() {
    UIController::Instance()->OnChooseFacultyEnter.Subscribe(*this, [this](Node& point) { view->ShowAt(point); });
    UIController::Instance()->OnChooseFacultyExit.Subscribe(*this, [this] { view->Hide(); });
    button->OnClicked.Subscribe(*this, [this] {
        // The player may still be standing in the zone at a click, so the view is hidden here
        // without waiting for an exit.
        view->Hide();
        UIController::Instance()->PressedChooseFacultyZone();
    });
}

REGISTER_COMPONENT(ChooseFacultyPopUpButton);

} // namespace game
