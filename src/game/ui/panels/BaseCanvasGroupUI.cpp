/*
 * Show switches the content on before it fades in, and Hide switches it off only when the fade out
 * has ended, so OnHide comes a fade later than the call.
 */
#include "game/ui/panels/BaseCanvasGroupUI.h"

namespace game {

void BaseCanvasGroupUI::Describe(Fields& fields) {
    BaseUIBehaviour::Describe(fields);
    fields.Optional("fadeTime", fadeTime);
    canvasGroup = GetComponent<CanvasGroup>();
    fields.Check(static_cast<bool>(canvasGroup), "a fading panel needs a CanvasGroup on its node");
}

void BaseCanvasGroupUI::Init() {
    BaseUIBehaviour::Init();
    canvasGroup->SetAlpha(0);
}

void BaseCanvasGroupUI::Show() {
    BaseUIBehaviour::Show();
    Fade(0, 1);
}

void BaseCanvasGroupUI::Hide() {
    Fade(1, 0).OnComplete(*this, [this] { BaseUIBehaviour::Hide(); });
}

Tween BaseCanvasGroupUI::Fade(float from, float to) const {
    // Also drops a pending hide, which would otherwise switch off a panel that was shown again.
    tween::Kill(*canvasGroup);
    return tween::Fade(*canvasGroup, to, fadeTime).From(from);
}

REGISTER_COMPONENT(BaseCanvasGroupUI);

} // namespace game
