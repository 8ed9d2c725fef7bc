#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {

/// A control that takes the touches on its node's rectangle. It sinks under the finger and dims while it is switched
/// off; both show in the picture only, so the node's pose and the colours below stay free for tweens.
class Widget : public CanvasElement, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void Modify(Appearance& appearance) const override;

    /// The widget's own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Running and interactable, as are all the groups above it.
    bool AcceptsInput() const;

protected:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    /// The size that it is drawn at while it is held.
    float pressScale = 1;
    bool dimWhenOff = true;

private:
    /// From 0 at rest to 1 when fully pressed.
    float PressDepth() const;
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
    float depthAtChange = 0;
    double changedAt = 0;
};

} // namespace engine
