#pragma once

#include "playtest/Session.h"

namespace playtest {

/// One finger on the screen: all that the tool and its bot can do to the game.
class Finger {
public:
    explicit Finger(Session& session) : session(session) {}

    /// Touches the middle of the screen element with this name or path. Throws when a player could not.
    void Tap(std::string_view name);
    /// The same, but false in place of the exception.
    bool TryTap(std::string_view name);
    /// Drags a slider's handle to this share of its width. False when there is no such slider to touch.
    bool TrySlide(std::string_view name, float share);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, double seconds);

    /// Holds the joystick in this direction from the next frame on. False while there is no joystick to touch.
    bool HoldStick(Vec2 direction);
    /// Leaves the screen with the next frame.
    void Lift();

private:
    Session& session;
    /// Where the finger came down on the joystick, while it is there.
    std::optional<Vec2> stickCenter;
    Vec2 position;
    std::int64_t pressedInFrame = 0;
};

} // namespace playtest
