#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

/// A stick that appears under the first finger to touch its node's rectangle, and follows that finger alone.
class Joystick final : public CanvasElement, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    /// x to the right and y up, no longer than 1. Zero at rest.
    Vec2 Direction() const { return direction; }
    /// How many screen pixels the finger moves for a full push.
    float ReachInPixels() const;

    /// A hidden joystick is at rest and takes no touches.
    void SetVisible(bool value);
    bool IsVisible() const { return IsEnabled(); }
    /// Lets go of the finger: the stick rests until the next touch.
    void Reset();

private:
    void OnWake() override { Reset(); }
    void OnDisabled() override { Reset(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    float DragThreshold() const override { return 0; }

    Ref<RectTransform> base;
    Ref<RectTransform> knob;
    float reach = 120;

    std::optional<int> pointerId;
    Vec2 direction;
};

} // namespace engine
