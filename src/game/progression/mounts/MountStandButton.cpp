/*
 * Shows a button at a target node and, on a click, hides it before telling listeners. Init must
 * supply the target before Show, which dereferences it.
 */
#include "game/progression/mounts/MountStandButton.h"

#include "game/ui/panels/FadingView.h"

namespace game {

void MountStandButton::Describe(Fields& fields) {
    fields.Required("view", view);
    fields.Required("button", button);
}

void MountStandButton::Init(Node& target) {
    _target = target;
    button->OnClicked.Subscribe(*this, [this] {
        Hide();
        OnButtonClick.Raise();
    });
}

void MountStandButton::Show() {
    view->ShowAt(*_target);
}

void MountStandButton::Hide() {
    view->Hide();
}

REGISTER_COMPONENT(MountStandButton);

} // namespace game
