/*
 * Turns the node with an endless linear tween, each one-second loop adding `rotationSpeed` degrees
 * to the last.
 */
#include "game/ui/screens/UIRoation.h"

namespace game {

void UIRoation::Describe(Fields& fields) {
    fields.Optional("rotationSpeed", rotationSpeed);
}

void UIRoation::OnEnabled() {
    tween::LocalRotateBy(GetNode(), Vec3(0, 0, rotationSpeed), 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Incremental);
}

void UIRoation::OnDisabled() {
    // Without this, enabling again would stack a second rotation on the first.
    tween::Kill(GetNode());
}

REGISTER_COMPONENT(UIRoation);

} // namespace game
