#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

/// Reports the touches on its node's rectangle, normally the whole screen, and lets them go on to what lies behind.
/// It reports nothing while the scene has no camera.
class InputSystem final : public SceneSingleton<InputSystem>, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    /// Null when the scene has none.
    Camera* MainCamera();
    bool IsCameraIncluded() { return MainCamera() != nullptr; }

    /// How far the held pointer has moved since the last call, in fractions of the screen. Call it once a frame.
    Vec2 GetNormalizedDragInput();
    /// In fractions of the screen.
    Vec2 GetPositionOnScreen() const;

    Event<> OnTouch;
    Event<> OnRelease;
    /// Raised with the movement, in fractions of the screen.
    Event<Vec2> OnDragAction;

private:
    void OnSingletonWake() override { mainCamera = Camera::Main(); }
    void OnFirstFrame() override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDrag(const PointerEvent& pointer) override;
    bool LetsTouchesThrough() const override { return true; }

    bool isMultitouchEnabled = true;
    Ref<Camera> mainCamera;
    Vec2 previousMousePosition;
};

} // namespace game
