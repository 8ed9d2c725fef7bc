#pragma once

#include "engine/canvas/HitTest.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {

struct Pointer;

/// Turns the frame's pointers into calls of the press and drag handlers under them. Each finger goes its own way.
class PointerRouter {
public:
    /// For the application, once the input is in: fits the canvases to the screen, then routes.
    void RunFrame();

private:
    /// What one pointer has taken hold of. It has one more of these for each listener that it passed through.
    struct Contact {
        int pointerId = 0;
        Ref<Component> pressed;
        Ref<Component> dragged;
        bool isDragging = false;
    };

    void Press(const Pointer& pointer);
    void Move(Contact& contact, const PointerEvent& event);
    void Release(const Contact& contact, const PointerEvent& event, bool cancelled);

    HitTest hitTest;
    std::vector<Contact> contacts;
};

} // namespace engine
