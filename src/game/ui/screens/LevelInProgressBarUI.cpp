/*
 * Switches an icon between three sprites and pulses its alpha and scale while it is active. Every
 * state change goes through `StopPulse`, which ends both endless tweens and restores full alpha
 * and the scale recorded on waking.
 */
#include "game/ui/screens/LevelInProgressBarUI.h"

namespace game {

void LevelInProgressBarUI::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("activeSprite", activeSprite);
    fields.Required("inactiveSprite", inactiveSprite);
    fields.Required("completedSprite", completedSprite);
    fields.Optional("pulseDuration", pulseDuration);
    fields.Optional("minPulseAlpha", minPulseAlpha);
    fields.Optional("maxPulseAlpha", maxPulseAlpha);
    fields.Optional("minPulseScale", minPulseScale);
    fields.Optional("maxPulseScale", maxPulseScale);
    fields.Optional("pulseEase", pulseEase);
    fields.Check(pulseDuration > 0, "pulseDuration must be above 0");
}

void LevelInProgressBarUI::OnWake() {
    // Taken before a pulse changes the scale, as `StopPulse` returns to it.
    startScale = icon->GetNode().LocalScale();
}

void LevelInProgressBarUI::SetActive() {
    icon->SetSprite(activeSprite);
    StartPulse();
}

void LevelInProgressBarUI::SetInactive() {
    StopPulse();
    icon->SetSprite(inactiveSprite);
}

void LevelInProgressBarUI::SetCompleted() {
    StopPulse();
    icon->SetSprite(completedSprite);
}

void LevelInProgressBarUI::StartPulse() {
    // Makes a repeated `SetActive` start afresh instead of stacking a second pair of endless
    // tweens.
    StopPulse();
    icon->SetAlpha(maxPulseAlpha);
    // Alpha starts at its maximum and scale at its minimum, so the icon is faintest when largest.
    // One full cycle there and back takes twice `pulseDuration`, 1.2 seconds by default.
    _alphaPulse =
        tween::Fade(*icon, minPulseAlpha, pulseDuration).SetEase(pulseEase).SetLoops(Tween::Forever, LoopType::Yoyo);
    Node& node = icon->GetNode();
    node.SetLocalScale(minPulseScale);
    _scalePulse =
        tween::Scale(node, maxPulseScale, pulseDuration).SetEase(pulseEase).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void LevelInProgressBarUI::StopPulse() {
    _alphaPulse.Kill();
    _scalePulse.Kill();
    icon->SetAlpha(1);
    icon->GetNode().SetLocalScale(startScale);
}

REGISTER_COMPONENT(LevelInProgressBarUI);

} // namespace game
