#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Global.h"
#include "engine/base/Math.h"

namespace engine {

/// A key without a character of its own. A letter or digit is `CharacterKey('p')`.
enum class Key : std::uint8_t { Other, Backspace, Delete, Enter, Escape, Left, Right, Up, Down, Home, End };

/// The key that types this lower-case ASCII character.
constexpr Key CharacterKey(char character) {
    return static_cast<Key>(character);
}

constexpr bool EditsText(Key key) {
    return key > Key::Other && key <= Key::End;
}

/// A finger on the screen, or the mouse while its left button is down. Screen pixels, y up.
struct Pointer {
    int id = 0;
    Vec2 position;
    /// Where it went down.
    Vec2 startPosition;
    /// How far it moved in this frame.
    Vec2 delta;
    /// It went down in this frame.
    bool pressed = false;
    /// It was lifted in this frame, and is gone in the next. A quick tap is pressed and released in one frame.
    bool released = false;
    /// Released by the system, as when the focus is lost: that is no click.
    bool cancelled = false;
};

/// What the player is doing with fingers, mouse and keys. It stands still during a frame: the window, a test or a bot
/// queues events, and they take effect at the start of the next frame.
class Input {
public:
    static constexpr int MaxPointers = 10;

    Input();

    /// In the order they went down.
    static std::span<const Pointer> Pointers() { return Global<Input>().pointers; }
    /// The finger that touched an untouched screen; null once it is gone, even if others stay.
    static const Pointer* PrimaryPointer();
    /// Where the primary pointer is, or was last.
    static Vec2 PointerPosition() { return Global<Input>().primaryPosition; }
    /// The fingers of a gesture: the pointers, or, in a frame in which the wheel turned, two that pinch.
    static std::span<const Pointer> Touches();
    /// Notches turned in this frame; positive is away from the player, and spreads the pinch.
    static float Wheel() { return Global<Input>().wheel; }

    /// The key went down in this frame. Of held keys, only those that edit text repeat.
    static bool WasPressed(Key key);
    /// The keys of this frame, in order.
    static std::span<const Key> PressedKeys() { return Global<Input>().keys; }
    /// A key or a pointer went down in this frame.
    static bool WasAnythingPressed();

    /// The UTF-8 text typed in this frame.
    static std::string_view TypedText() { return Global<Input>().text; }
    /// Set while a text field has the focus, so that a device can show its keyboard.
    static void SetTyping(bool value) { Global<Input>().typing = value; }
    static bool IsTyping() { return Global<Input>().typing; }

    /// While this is off, a finger that comes down beside another is ignored. It starts on.
    static void SetMultiTouch(bool value) { Global<Input>().multiTouch = value; }

    static void QueuePress(Vec2 position, int pointerId = 0);
    static void QueueMove(Vec2 position, int pointerId = 0);
    static void QueueRelease(Vec2 position, int pointerId = 0);
    /// Lets go of every pointer.
    static void QueueCancel();
    static void QueueWheel(float notches);
    static void QueueKey(Key key);
    static void QueueText(std::string_view typed);

    /// For the application: applies the queue. What follows a pointer's release with a new press waits a frame.
    void BeginFrame();

private:
    struct Queued {
        enum class Kind { Press, Move, Release, Cancel, Wheel, Key, Text };

        Kind kind;
        int pointerId = 0;
        Vec2 position;
        float notches = 0;
        Key key = Key::Other;
        std::string text;
    };

    /// False when the event has to wait for the next frame.
    bool Apply(const Queued& event);
    bool Press(int id, Vec2 position);
    Pointer* Find(int id);
    void ImitatePinch();

    std::vector<Queued> queue;
    std::vector<Pointer> pointers;
    std::array<Pointer, 2> pinch;
    std::vector<Key> keys;
    std::string text;
    Vec2 primaryPosition;
    float wheel = 0;
    bool hasPrimary = false;
    bool multiTouch = true;
    bool typing = false;
};

} // namespace engine
