/*
 * Flips a state on a tap or from code, shows the node that goes with it, and in a group switches
 * the other toggles off before its own event.
 */
#include "engine/canvas/widgets/Toggle.h"

namespace engine {

Toggle::Toggle() {
    pressScale = 0.95f;
    // A chosen card is often locked so that it stays chosen, and should not look dull for it.
    dimWhenOff = false;
}

void Toggle::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Optional("isOn", isOn);
    fields.Optional("whenOn", whenOn);
    fields.Optional("whenOff", whenOff);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    const auto* group = GetNode().GetComponentInParents<ToggleGroup>();
    if (group && value) {
        for (const Ref<Toggle>& other : group->GetNode().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
            // A toggle in a group nested below this one belongs to that nearer group and is left
            // alone.
            if (other != this && other->GetNode().GetComponentInParents<ToggleGroup>() == group) other->SetOn(false);
        }
    }
    ShowState();
    OnValueChanged.Raise(value);
}

void Toggle::OnClick(const PointerEvent&) {
    // In a group a tap asks for on, which SetOn ignores when the toggle is on already.
    if (AcceptsInput()) SetOn(!isOn || GetNode().GetComponentInParents<ToggleGroup>());
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

} // namespace engine
