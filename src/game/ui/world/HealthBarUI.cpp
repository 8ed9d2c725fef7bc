/*
 * Tweens the fill of a bar towards a value, shows or hides the bar's node, and turns this node
 * with the main camera on late frames. Both setters share one tween, so a later call replaces the
 * one still running.
 */
#include "game/ui/world/HealthBarUI.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/camera/CameraController.h"

namespace game {

namespace {
constexpr float ChangeTime = 0.5f;
constexpr float RefillTime = 1;
} // namespace

void HealthBarUI::Describe(Fields& fields) {
    fields.Required("healthBar", healthBar);
    fields.Required("fillImage", fillImage);
    fields.Optional("disableOnFull", disableOnFull);
}

void HealthBarUI::SetValue(float value) {
    _fill.Kill();
    _fill = tween::Fill(*fillImage, value, ChangeTime);
    // With disableOnFull set, a value of 1 hides the bar at once, while 0.99 shows it.
    healthBar->SetActive(value < 1 || !disableOnFull);
    OnValueChange.Raise(value);
}

void HealthBarUI::SetFull() {
    _fill.Kill();
    _fill = tween::Fill(*fillImage, 1, RefillTime).OnComplete(*healthBar, [bar = healthBar] { bar->SetActive(false); });
}

void HealthBarUI::OnLateFrame() {
    if (!_gameFactory->IsLevelBuilt() || !healthBar->IsActive()) return;
    GetNode().SetRotation(
        LookRotation(_gameFactory->GameController().CameraController().MainCamera().GetNode().Forward()));
}

REGISTER_COMPONENT(HealthBarUI);

} // namespace game
