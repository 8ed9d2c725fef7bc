/*
 * Turns one finger's drag into a direction of length 0 to 1. The first press claims the finger and
 * moves the base under it, drags by that finger move the knob, and its release or disabling the
 * stick resets everything.
 */
#include "engine/canvas/widgets/Joystick.h"

#include "engine/canvas/CanvasQueries.h"

namespace engine {

void Joystick::Describe(Fields& fields) {
    fields.Required("base", base);
    fields.Required("knob", knob);
    fields.Optional("reach", reach);
    fields.Check(reach > 0, "reach must be above 0");
}

float Joystick::ReachInPixels() const {
    return reach * GetNode().WorldScale().x;
}

void Joystick::SetVisible(bool value) {
    // Hiding resets the stick through OnDisabled.
    SetEnabled(value);
}

void Joystick::Reset() {
    pointerId.reset();
    direction = {};
    if (base) base->GetNode().SetActive(false);
}

void Joystick::OnPointerDown(const PointerEvent& pointer) {
    if (pointerId) return;
    pointerId = pointer.id;
    base->GetNode().SetActive(true);
    base->GetNode().SetPosition({pointer.position, 0});
    knob->SetAnchoredPosition({});
}

void Joystick::OnPointerUp(const PointerEvent& pointer) {
    // An empty `pointerId` equals no id, so a release at rest does nothing.
    if (pointerId == pointer.id) Reset();
}

void Joystick::OnDrag(const PointerEvent& pointer) {
    const auto point = canvas::ScreenToLocal(base->GetNode(), pointer.position);
    if (pointerId != pointer.id || !point) return;
    // With a reach of 120, a finger 60 to the right gives 0.5, and one 240 away gives length 1.
    // The positive reach keeps the divisor above zero.
    direction = *point / std::max(reach, Length(*point));
    knob->SetAnchoredPosition(direction * reach);
}

REGISTER_COMPONENT(Joystick);

} // namespace engine
