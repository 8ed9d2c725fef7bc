#pragma once

#include "engine/base/Math.h"

namespace engine {

/// One finger, or the mouse, in screen pixels.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    /// Since the previous event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component with this interface takes the touches on its node's rectangle.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then, and even if the node has been hidden since.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the pointer is still on the node and did not drag something else.
    virtual void OnClick(const PointerEvent&) {}
    /// True for a handler that only listens: it hears presses and drags, and they go on to whatever lies behind it.
    virtual bool LetsTouchesThrough() const { return false; }

protected:
    ~PressHandler() = default;
};

/// The same for a pointer that moves while it is down. A drag that starts on a button goes to the handler above it.
class DragHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// How many canvas units a pointer moves before it counts as dragging.
    virtual float DragThreshold() const { return 20; }
    /// While true, a press drags at once, and the button that it happens to land on hears nothing of it.
    virtual bool CatchesPresses() const { return false; }

protected:
    ~DragHandler() = default;
};

} // namespace engine
