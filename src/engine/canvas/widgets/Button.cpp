/*
 * Raises OnClicked for a tap while the widget accepts input.
 */
#include "engine/canvas/widgets/Button.h"

namespace engine {

Button::Button() {
    pressScale = 0.93f;
}

void Button::OnClick(const PointerEvent&) {
    if (AcceptsInput()) OnClicked.Raise();
}

REGISTER_COMPONENT(Button);

} // namespace engine
