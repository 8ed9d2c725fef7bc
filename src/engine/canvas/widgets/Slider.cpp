/*
 * Maps a touch on the track to a number through SetValue, which then moves the handle and fill by
 * their anchors before it tells the listeners.
 */
#include "engine/canvas/widgets/Slider.h"

#include "engine/canvas/CanvasQueries.h"

namespace engine {

void Slider::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Optional("min", min);
    fields.Optional("max", max);
    // A slider without a value starts at the min just read; in a range from 5 to 10, 0 would fail
    // the check.
    value = min;
    fields.Optional("value", value);
    fields.Optional("wholeNumbers", wholeNumbers);
    fields.Required("handle", handle);
    fields.Optional("fill", fill);
    fields.Check(min < max, "min must be below max");
    fields.Check(value >= min && value <= max, "value must lie between min and max");
}

void Slider::SetValue(float newValue) {
    // NaN would pass through the clamp and, being unequal to itself, raise the event each time.
    if (std::isnan(newValue)) return;
    newValue = std::clamp(wholeNumbers ? Round(newValue) : newValue, min, max);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const Node* track = handle->GetNode().Parent();
    const auto point = track ? canvas::ScreenToLocal(*track, pointer.position) : std::nullopt;
    if (!point || !AcceptsInput()) return;
    const Rect span = RectTransform::Of(*track)->LocalRect();
    // On a track 200 wide that begins at -100, a touch at 50 gives 0.75 of the range.
    SetValue(Lerp(min, max, (point->x - span.position.x) / span.size.x));
}

void Slider::ShowValue() {
    const float share = (value - min) / (max - min);
    handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (fill) fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
}

REGISTER_COMPONENT(Slider);

} // namespace engine
