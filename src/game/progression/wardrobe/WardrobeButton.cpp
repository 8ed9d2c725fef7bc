/*
 * Keeps a screen button over a point of the world. A click hides it before the event is raised,
 * and OnLateFrame moves it to the point's screen position while it is shown.
 */
#include "game/progression/wardrobe/WardrobeButton.h"

#include "engine/render/Camera.h"
#include "game/progression/wardrobe/WardrobeMotions.h"

namespace game {

void WardrobeButton::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("button", button);
}

void WardrobeButton::Initialize(Node& target) {
    _target = target;
    button->OnClicked.Subscribe(*this, [this] {
        Hide();
        OnButtonClick.Raise();
    });
}

void WardrobeButton::Show() {
    GetNode().SetActive(true);
    // The zone calls this repeatedly; only the call that finds the flag false starts a fade, which
    // would otherwise restart each time.
    if (!std::exchange(_isShowed, true)) WardrobeMotions::Fade(*canvasGroup, true);
}

void WardrobeButton::Hide() {
    _isShowed = false;
    WardrobeMotions::Fade(*canvasGroup, false);
}

void WardrobeButton::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (_isShowed && _target && camera)
        GetNode().SetPosition(Vec3(Vec2(camera->WorldToScreen(_target->Position())), 0));
}

REGISTER_COMPONENT(WardrobeButton);

} // namespace game
