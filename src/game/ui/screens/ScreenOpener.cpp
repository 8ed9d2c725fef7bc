/*
 * Connects the button on its own node to a screen's `Show`, and checks during `Describe` that the
 * button exists.
 */
#include "game/ui/screens/ScreenOpener.h"

namespace game {

void ScreenOpener::Describe(Fields& fields) {
    fields.Required("screen", screen);
    _button = GetComponent<Button>();
    fields.Check(static_cast<bool>(_button), "a screen opener needs a Button on its node");
}

void ScreenOpener::OnFirstFrame() {
    _button->OnClicked.Subscribe(*this, [this] { screen->Show(); });
}

REGISTER_COMPONENT(ScreenOpener);

} // namespace game
