/*
 * Collects input events in a queue and turns them into a state that holds for one frame. The Queue
 * functions only append; BeginFrame clears what lasted a frame and applies events in order until
 * one must wait. That one and all behind it stay queued, so nothing overtakes.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace engine {

Input::Input() {
    constexpr std::size_t BusyFrame = 64;
    queue.reserve(BusyFrame);
    pointers.reserve(MaxPointers);
}

const Pointer* Input::PrimaryPointer() {
    const Input& input = Global<Input>();
    // The primary pointer is at the front whenever there is one: it is set only when the list was
    // empty, and later fingers are added behind it.
    return input.hasPrimary ? &input.pointers.front() : nullptr;
}

std::span<const Pointer> Input::Touches() {
    if (Wheel() != 0) return Global<Input>().pinch;
    return Pointers();
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(PressedKeys(), key) > 0;
}

bool Input::WasAnythingPressed() {
    return !PressedKeys().empty() || std::ranges::any_of(Pointers(), &Pointer::pressed);
}

void Input::QueuePress(Vec2 position, int pointerId) {
    Global<Input>().queue.push_back({Queued::Kind::Press, pointerId, position});
}

void Input::QueueMove(Vec2 position, int pointerId) {
    Global<Input>().queue.push_back({Queued::Kind::Move, pointerId, position});
}

void Input::QueueRelease(Vec2 position, int pointerId) {
    Global<Input>().queue.push_back({Queued::Kind::Release, pointerId, position});
}

void Input::QueueCancel() {
    Global<Input>().queue.push_back({Queued::Kind::Cancel});
}

void Input::QueueWheel(float notches) {
    Global<Input>().queue.push_back({.kind = Queued::Kind::Wheel, .notches = notches});
}

void Input::QueueKey(Key key) {
    Global<Input>().queue.push_back({.kind = Queued::Kind::Key, .key = key});
}

void Input::QueueText(std::string_view typed) {
    Global<Input>().queue.push_back({.kind = Queued::Kind::Text, .text = std::string(typed)});
}

void Input::BeginFrame() {
    // Must come before the erasure, which would move the next finger to the front and make it
    // primary. If finger 1 lifts while 2 stays, there is no primary until a press finds the list
    // empty.
    if (hasPrimary && pointers.front().released) hasPrimary = false;
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.released; });
    for (Pointer& pointer : pointers) {
        pointer.pressed = false;
        pointer.delta = {};
    }
    keys.clear();
    text.clear();
    wheel = 0;

    auto next = queue.begin();
    while (next != queue.end() && Apply(*next)) ++next;
    queue.erase(queue.begin(), next);

    // Without a primary pointer the last position stays, including that of its release.
    if (hasPrimary) primaryPosition = pointers.front().position;
    // Notches add up over the frame, so turns that cancel out give no pinch.
    if (wheel != 0) ImitatePinch();
}

bool Input::Apply(const Queued& event) {
    switch (event.kind) {
        case Queued::Kind::Press: return Press(event.pointerId, event.position);
        case Queued::Kind::Move:
        case Queued::Kind::Release:
            // Moves and releases of a finger whose press was ignored, or that is already up, have
            // no effect.
            if (Pointer* pointer = Find(event.pointerId); pointer && !pointer->released) {
                // Several moves add up: from 10 to 13 to 18 gives a delta of 8.
                pointer->delta += event.position - pointer->position;
                pointer->position = event.position;
                pointer->released = event.kind == Queued::Kind::Release;
            }
            break;
        case Queued::Kind::Cancel:
            for (Pointer& pointer : pointers) {
                // A finger lifted earlier in this frame keeps its ordinary release and can still
                // count as a click.
                if (!pointer.released) pointer.released = pointer.cancelled = true;
            }
            break;
        case Queued::Kind::Wheel: wheel += event.notches; break;
        case Queued::Kind::Key:
            // A frame holds keys and text apart, so their order is kept by giving each run a frame of its own.
            if (typing && !text.empty() && EditsText(event.key)) return false;
            keys.push_back(event.key);
            break;
        case Queued::Kind::Text:
            // Typing "ab", Backspace, "c" takes three frames: the text, the key, then the rest of
            // the text.
            if (typing && std::ranges::any_of(keys, EditsText)) return false;
            text += event.text;
            break;
    }
    return true;
}

bool Input::Press(int id, Vec2 position) {
    // A released pointer stays listed until the next frame, and Find would return it instead of a
    // new one with the same id. So a quick double tap takes two frames.
    if (std::ranges::any_of(pointers, &Pointer::released)) return false;
    const std::size_t limit = multiTouch ? MaxPointers : 1;
    // True here means the press is dropped, not kept for later.
    if (Find(id) || pointers.size() >= limit) return true;

    if (pointers.empty()) hasPrimary = true;
    pointers.push_back({.id = id, .position = position, .startPosition = position, .pressed = true});
    return true;
}

Pointer* Input::Find(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

void Input::ImitatePinch() {
    // How far each finger starts from the middle and moves for a notch, as shares of the screen's width.
    constexpr float Reach = 0.25f;
    constexpr float StepPerNotch = 0.04f;

    const Vec2 size(Screen::Size());
    // The limit lets the fingers meet in the middle but not cross: ten notches inwards would give
    // -0.4, which becomes -0.25.
    const float step = std::max(wheel * StepPerNotch, -Reach);
    for (int finger = 0; finger < 2; ++finger) {
        const Vec2 outward(finger == 0 ? -size.x : size.x, 0);
        const Vec2 start = size * 0.5f + outward * Reach;
        // On a screen 1000 wide, one notch outwards takes the fingers from 250 and 750 to 210 and
        // 790.
        pinch[finger] = {
            .id = finger, .position = start + outward * step, .startPosition = start, .delta = outward * step};
    }
}

} // namespace engine
