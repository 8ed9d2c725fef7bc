#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Widget.h"

namespace engine {

/// Picks a number by a handle that slides from left to right across its parent's rectangle.
class Slider final : public Widget, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Keeps the value within the range.
    void SetValue(float newValue);

    /// Raised for every change, by a touch or from code.
    Event<float> OnValueChanged;

private:
    void OnWake() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    float DragThreshold() const override { return 0; }
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<RectTransform> handle;
    Ref<RectTransform> fill;
};

} // namespace engine
