/*
 * Animated tints all pass through TintTo, which kills the sequence held in _sequence before
 * storing the next, so a crossing, an enabling and a fade-out replace one another and never
 * compete for the colour.
 */
#include "game/world/zones/VisiblePlayerTriggerZone.h"

namespace game {

void VisiblePlayerTriggerZone::Describe(Fields& fields) {
    PlayerTriggerZone::Describe(fields);
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Optional("selectedColor", selectedColor);
    fields.Optional("unSelectedColor", unSelectedColor);
}

void VisiblePlayerTriggerZone::Enable() {
    PlayerTriggerZone::Enable();
    TintTo(unSelectedColor);
}

void VisiblePlayerTriggerZone::Disable() {
    Area().SetEnabled(false);
    // The area went dark a line earlier, so crossings are ignored while the mark fades; the node
    // stays active until the tween has finished.
    TintTo(spriteRenderer->GetColor().WithAlpha(0)).OnComplete(*this, [this] { GetNode().SetActive(false); });
}

void VisiblePlayerTriggerZone::OnFirstFrame() {
    // The unswollen scale has to be read before any crossing animates it, because both the swell
    // to 1.2 times and the return start from this value.
    _defaultScale = spriteRenderer->GetNode().LocalScale();
    spriteRenderer->SetColor(unSelectedColor);
    PlayerTriggerZone::OnFirstFrame();
}

void VisiblePlayerTriggerZone::OnPlayerCrossed(bool isInside) {
    // A listener has just disabled the zone: its fade must go on.
    if (!Area().IsEnabled()) return;
    TintTo(isInside ? selectedColor : unSelectedColor)
        .Join(
            tween::Scale(spriteRenderer->GetNode(), _defaultScale * (isInside ? SelectedScale : 1), AnimationDuration))
        .SetEase(Ease::InBack);
}

TweenSequence VisiblePlayerTriggerZone::TintTo(Color color) {
    _sequence.Kill();
    return _sequence = tween::Sequence(*this).Append(tween::Tint(*spriteRenderer, color, AnimationDuration));
}

REGISTER_COMPONENT(VisiblePlayerTriggerZone);

} // namespace game
