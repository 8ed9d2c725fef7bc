/*
 * The static calls look up the scene's instance and do nothing when there is none. Each shown text
 * kills the running sequence, resets the one text element, clamps its place and starts a new move
 * and fade.
 */
#include "game/ui/overlay/PopUpOverlayTextController.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Screen.h"

namespace game {

REGISTER_COMPONENT(PopUpOverlayTextController);

void PopUpOverlayTextController::Describe(Fields& fields) {
    fields.Required("popUpText", popUpText);
    fields.Optional("moveDuration", moveDuration);
    fields.Optional("spawnOffset", spawnOffset);
    fields.Optional("moveOffset", moveOffset);
    fields.Optional("fadeDuration", fadeDuration);
    fields.Optional("fadeDelay", fadeDelay);
}

void PopUpOverlayTextController::OnSingletonWake() {
    // Read before the alpha is cleared, so the default is the colour that the text was loaded
    // with.
    defaultColor = popUpText->GetColor();
    popUpText->SetAlpha(0);
}

void PopUpOverlayTextController::ShowText(std::string_view text, Vec3 worldPosition) {
    if (const auto self = Instance()) self->Show(text, worldPosition, self->defaultColor);
}

void PopUpOverlayTextController::ShowText(std::string_view text, Vec3 worldPosition, Color color) {
    if (const auto self = Instance()) self->Show(text, worldPosition, color);
}

float PopUpOverlayTextController::GetScreenWidthCoefficient() {
    return Vec2(Screen::Size()).x / Canvas::ReferenceSize.x;
}

void PopUpOverlayTextController::Show(std::string_view text, Vec3 position, Color color) {
    sequence.Kill();
    popUpText->SetText(text);
    popUpText->SetColor(color);
    // Comes after the colour, so it overrides the alpha passed in as well as what an interrupted
    // fade left behind.
    popUpText->SetAlpha(1);

    // Half the text's size in screen units, measured after the new text is set. On a screen 1000
    // wide with a margin of 100, x = 30 becomes 100 and x = 980 becomes 900.
    const Vec2 margin = popUpText->PreferredSize() * Canvas::ScreenScale() / 2.0f;
    position = Vec3(glm::max(margin, glm::min(Vec2(position), Vec2(Screen::Size()) - margin)), 0);
    Node& node = popUpText->GetNode();
    node.SetPosition(position + spawnOffset);
    // Unscaled, since it also answers the buttons of pop-ups that stop the game.
    sequence = tween::Sequence(*this)
                   .Append(tween::Move(node, position + moveOffset * GetScreenWidthCoefficient(), moveDuration))
                   .Insert(fadeDelay, tween::Fade(*popUpText, 0, fadeDuration))
                   .SetUnscaled();
}

} // namespace game
