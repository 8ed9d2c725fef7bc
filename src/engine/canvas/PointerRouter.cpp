/*
 * Follows each pointer from press to release through contacts, which remember the handlers chosen
 * at the press. A press creates a contact for each interactable node that the hit test returns,
 * moves may turn it into a drag, and the release ends it. Handlers are held by reference and
 * checked before each call, since one handler may destroy another.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/input/Input.h"

namespace engine {

namespace {

/// A handler that throws is logged and ends alone, as a hook does.
template <class Handler>
void Send(const Ref<Component>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    try {
        (dynamic_cast<Handler&>(*target).*method)(event);
    } catch (...) {
        Log::CurrentException(target->LogName());
    }
}

Component* FindDragHandlerFrom(const Node* node) {
    for (; node; node = node->Parent()) {
        if (Component* handler = FindHandler<DragHandler>(*node)) return handler;
        // The canvas's own node is still searched; the search ends there.
        if (node->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

} // namespace

void PointerRouter::RunFrame() {
    for (const Ref<Canvas>& canvas : Roster<Canvas>::Running()) canvas->FitToScreen();

    for (const Pointer& pointer : Input::Pointers()) {
        // Press, move and release may all fall into one frame, so they are handled in that order
        // and a quick tap loses nothing.
        if (pointer.pressed) Press(pointer);
        const PointerEvent event{pointer.id, pointer.position, pointer.delta, pointer.startPosition};
        for (Contact& contact : contacts) {
            if (contact.pointerId != pointer.id) continue;
            if (pointer.delta != Vec2()) Move(contact, event);
            if (pointer.released) Release(contact, event, pointer.cancelled);
        }
        if (pointer.released) std::erase_if(contacts, [&](const Contact& c) { return c.pointerId == pointer.id; });
    }
}

void PointerRouter::Press(const Pointer& pointer) {
    for (const HitTest::Hit& hit : hitTest.Trace(pointer.startPosition)) {
        // A node that is not interactable gets no contact, though it still keeps the touch from
        // what lies behind it.
        if (!hit.node || !hit.isInteractable) continue;
        const Node& node = *hit.node;
        // A listener drags only by itself, while the node that ends the touch may hand the drag to
        // a parent.
        Component* dragged = hit.onlyListens ? FindHandler<DragHandler>(node) : FindDragHandlerFrom(&node);
        const PointerEvent event{pointer.id, pointer.startPosition, {}, pointer.startPosition};
        if (dragged && dynamic_cast<DragHandler&>(*dragged).CatchesPresses()) {
            // With no pressed handler, this contact sends no press, release or click. Already
            // dragging, it gets its OnDragEnd even if the pointer never moves.
            contacts.push_back({.pointerId = pointer.id, .dragged = dragged, .isDragging = true});
            Send(contacts.back().dragged, &DragHandler::OnDragBegin, event);
        } else {
            contacts.push_back({pointer.id, FindHandler<PressHandler>(node), dragged});
            Send(contacts.back().pressed, &PressHandler::OnPointerDown, event);
        }
    }
}

void PointerRouter::Move(Contact& contact, const PointerEvent& event) {
    if (!contact.dragged || !contact.dragged->IsRunning()) return;
    if (!contact.isDragging) {
        // The threshold is in canvas units: 20 units at a screen scale of 1.5 make 30 pixels,
        // measured from the press and not from the last event.
        const float threshold = dynamic_cast<DragHandler&>(*contact.dragged).DragThreshold() * Canvas::ScreenScale();
        if (Distance(event.position, event.pressPosition) < threshold) return;
        contact.isDragging = true;
        // A button lets go once the list under it scrolls.
        if (contact.pressed && &contact.pressed->GetNode() != &contact.dragged->GetNode()) {
            // Emptying the field keeps Release from sending a second OnPointerUp or a click.
            Send(std::exchange(contact.pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        Send(contact.dragged, &DragHandler::OnDragBegin, event);
    }
    Send(contact.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const Contact& contact, const PointerEvent& event, bool cancelled) {
    Send(contact.pressed, &PressHandler::OnPointerUp, event);
    // Checked after OnPointerUp, which may itself have disabled or destroyed the handler.
    if (contact.pressed && contact.pressed->IsRunning() && !cancelled) {
        const Node* node = &contact.pressed->GetNode();
        const auto isPressedNode = [node](const HitTest::Hit& hit) { return hit.node == node && hit.isInteractable; };
        if (std::ranges::any_of(hitTest.Trace(event.position), isPressedNode)) {
            Send(contact.pressed, &PressHandler::OnClick, event);
        }
    }
    if (contact.isDragging) Send(contact.dragged, &DragHandler::OnDragEnd, event);
}

} // namespace engine
