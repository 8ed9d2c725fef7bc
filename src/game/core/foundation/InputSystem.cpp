/*
 * Turns pointer input into screen fractions, offered both as events and as values to poll. The
 * events depend on a camera being present; the polled values do not.
 */
#include "game/core/foundation/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace game {

namespace {
Vec2 InScreenFractions(Vec2 pixels) {
    return pixels / Vec2(Screen::Size());
}
} // namespace

void InputSystem::Describe(Fields& fields) {
    fields.Optional("isMultitouchEnabled", isMultitouchEnabled);
}

Camera* InputSystem::MainCamera() {
    // Looked up again whenever the remembered reference is empty, so a camera that appears later
    // is still found.
    if (!mainCamera) mainCamera = Camera::Main();
    return mainCamera.Get();
}

Vec2 InputSystem::GetNormalizedDragInput() {
    const Pointer* pointer = Input::PrimaryPointer();
    if (!pointer || pointer->released) return {};

    const Vec2 previous = std::exchange(previousMousePosition, pointer->position);
    // On the frame of a press the stored position belongs to an earlier touch, so it is replaced
    // but no movement is reported. Otherwise a new touch elsewhere would read as one large drag.
    return pointer->pressed ? Vec2() : InScreenFractions(pointer->position - previous);
}

Vec2 InputSystem::GetPositionOnScreen() const {
    return InScreenFractions(Input::PointerPosition());
}

void InputSystem::OnFirstFrame() {
    Input::SetMultiTouch(isMultitouchEnabled);
}

void InputSystem::OnPointerDown(const PointerEvent&) {
    if (IsCameraIncluded()) OnTouch.Raise();
}

void InputSystem::OnPointerUp(const PointerEvent&) {
    if (IsCameraIncluded()) OnRelease.Raise();
}

void InputSystem::OnDrag(const PointerEvent& pointer) {
    if (IsCameraIncluded()) OnDragAction.Raise(InScreenFractions(pointer.delta));
}

REGISTER_COMPONENT(InputSystem);

} // namespace game
