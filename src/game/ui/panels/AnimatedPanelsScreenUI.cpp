/*
 * Adds a staggered scaling of elements to the fading screen. Show clears what an earlier run left
 * and starts a routine that releases the elements in list order, while both ways of hiding stop
 * that routine and its tweens first.
 */
#include "game/ui/panels/AnimatedPanelsScreenUI.h"

namespace game {

void UIElementAppearData::Describe(Fields& fields) {
    fields.Required("elementTransform", elementTransform);
    fields.Optional("startValue", startValue);
    fields.Optional("endValue", endValue);
    fields.Optional("appearElementTime", appearElementTime);
    fields.Optional("appearElementDelay", appearElementDelay);
    fields.Optional("appearElementEase", appearElementEase);
}

void AnimatedPanelsScreenUI::Describe(Fields& fields) {
    BaseCanvasGroupUI::Describe(fields);
    fields.Optional("panels", panels);
}

void AnimatedPanelsScreenUI::Show() {
    BaseCanvasGroupUI::Show();
    // Stopping must come before shrinking, or a tween still running could scale an element up
    // again.
    StopPopping();
    ShrinkElements();
    _popping = StartRoutine(PopIn());
}

void AnimatedPanelsScreenUI::Hide() {
    StopPopping();
    BaseCanvasGroupUI::Hide();
}

void AnimatedPanelsScreenUI::HideInstant() {
    StopPopping();
    BaseCanvasGroupUI::HideInstant();
    ShrinkElements();
}

Task<> AnimatedPanelsScreenUI::PopIn() {
    for (const UIElementAppearData& panel : panels) {
        co_await DelayRealtime(panel.appearElementDelay);
        // The tween is not awaited. With the default times the second element starts at 0.4
        // seconds, while the first runs from 0.2 to 0.5.
        tween::Scale(*panel.elementTransform, panel.endValue, panel.appearElementTime)
            .From(Vec3(panel.startValue))
            .SetEase(panel.appearElementEase);
    }
}

void AnimatedPanelsScreenUI::StopPopping() const {
    _popping.Stop();
    for (const UIElementAppearData& panel : panels) tween::Kill(*panel.elementTransform);
}

void AnimatedPanelsScreenUI::ShrinkElements() const {
    for (const UIElementAppearData& panel : panels) panel.elementTransform->SetLocalScale(0);
}

REGISTER_COMPONENT(AnimatedPanelsScreenUI);

} // namespace game
