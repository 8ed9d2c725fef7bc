/*
 * Stores only the moment and depth of the last press or release, from which Modify works out tint
 * and scale each time it is asked.
 */
#include "engine/canvas/widgets/Widget.h"

#include "engine/canvas/CanvasGroup.h"

namespace engine {

namespace {

constexpr float SinkTime = 0.05f;
constexpr float RiseTime = 0.14f;
constexpr Color PressedTint{0.88f, 0.88f, 0.92f, 1};
constexpr Color OffTint{0.62f, 0.6f, 0.68f, 1};

} // namespace

void Widget::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("pressScale", pressScale);
    fields.Optional("dimWhenOff", dimWhenOff);
}

void Widget::Modify(Appearance& appearance) const {
    if (!interactable && dimWhenOff) appearance.tint = appearance.tint * OffTint;

    const float depth = PressDepth();
    if (depth <= 0 || pressScale == 1) return;
    appearance.tint = appearance.tint * Lerp(Color::White(), PressedTint, depth);
    const float scale = Lerp(1.0f, pressScale, depth);
    const Vec3 middle = GetNode().LocalToWorld({appearance.rect.Center(), 0});
    // Moves by what the scaling takes away, so the middle stays put: at 0.9 a middle at 100 goes
    // to 90 and gets 10 back.
    appearance.distortion *= Compose(middle * (1 - scale), Quat(), Vec3(scale));
}

bool Widget::AcceptsInput() const {
    if (!interactable || !IsRunning()) return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Widget::OnPointerDown(const PointerEvent&) {
    if (AcceptsInput()) SetPressed(true);
}

void Widget::OnPointerUp(const PointerEvent&) {
    // Does not ask AcceptsInput, so that a widget switched off while held still rises.
    if (pressed) SetPressed(false);
}

float Widget::PressDepth() const {
    const auto elapsed = static_cast<float>(Time::Realtime() - changedAt);
    // A press from rest is at 0.5 after 0.025 s; a release is back at 0.5 after 0.07 s.
    return Clamp01(depthAtChange + (pressed ? elapsed / SinkTime : -elapsed / RiseTime));
}

void Widget::SetPressed(bool value) {
    // Even the quickest tap rises from the bottom, so that it is seen.
    depthAtChange = value ? PressDepth() : 1;
    // PressDepth reads the old time and state, so both change only after it.
    changedAt = Time::Realtime();
    pressed = value;
}

} // namespace engine
