#pragma once

#include "engine/canvas/widgets/Widget.h"

namespace engine {

/// Keeps one of the toggles below it on: switching one on switches the others off, and a tap cannot switch it off.
class ToggleGroup final : public Component {};

/// A switch that a tap flips.
class Toggle final : public Widget {
public:
    Toggle();
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    /// Raised for every change, by a tap or from code.
    Event<bool> OnValueChanged;

private:
    void OnWake() override { ShowState(); }
    void OnClick(const PointerEvent&) override;
    void ShowState();

    bool isOn = false;
    Ref<Node> whenOn;
    Ref<Node> whenOff;
};

} // namespace engine
