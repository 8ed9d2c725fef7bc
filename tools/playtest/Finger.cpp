/*
 * Turns taps, drags and a held joystick into queued presses, moves and releases. Taps and slides
 * look an element up among those that can be pressed and end in `Drag`, which runs frames itself
 * until the finger is up again. `HoldStick` only queues input and returns, so its caller runs the
 * frames and calls it again to keep or change the direction.
 */
#include "playtest/Finger.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/widgets/Joystick.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/foundation/JoystickSystem.h"

namespace playtest {

namespace {

constexpr double TapSeconds = 0.05;
constexpr double SlideSeconds = 0.3;

bool HasName(const Node& node, std::string_view name) {
    // The added slashes make only whole path parts match: "Play" and "Menu/Play" fit the path
    // "Menu/Play", but "lay" does not.
    return ('/' + node.Path()).ends_with('/' + std::string(name));
}

std::optional<Rect> PressableRect(std::string_view name) {
    for (const Ref<Node>& element : canvas::PressableElements()) {
        if (HasName(*element, name)) return canvas::ScreenRect(*element);
    }
    return std::nullopt;
}

/// A place where a touch reaches the joystick, and not a button above it.
std::optional<Vec2> FreeSpotOn(const Joystick& joystick) {
    for (const float y : {0.25f, 0.4f, 0.55f, 0.7f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            Vec2 pixel = Vec2(Screen::Size()) * Vec2(x, y);
            const Node* touched = canvas::ElementAt(pixel);
            if (touched && touched->IsUnder(joystick.GetNode())) return pixel;
        }
    }
    return std::nullopt;
}

} // namespace

bool Finger::TryTap(std::string_view name) {
    const std::optional<Rect> rect = PressableRect(name);
    if (rect) TapAt(rect->Center());
    return rect.has_value();
}

bool Finger::TrySlide(std::string_view name, float share) {
    const std::optional<Rect> rect = PressableRect(name);
    // Counts from the middle of the element: on one 200 pixels wide, a share of 0.75 ends 50
    // pixels to the right.
    if (rect) Drag(rect->Center(), rect->Center() + Vec2((share - 0.5f) * rect->size.x, 0), SlideSeconds);
    return rect.has_value();
}

void Finger::Tap(std::string_view name) {
    if (TryTap(name)) return;
    throw std::runtime_error(Scene::Find(name) ? fmt::format("'{}' is hidden, covered or not interactable", name)
                                               : fmt::format("there is no '{}'", name));
}

void Finger::TapAt(Vec2 pixel) {
    Drag(pixel, pixel, TapSeconds);
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds) {
    // There is one finger, so a held joystick has to be released before the press elsewhere.
    Lift();
    Input::QueuePress(from);
    const double start = Time::Realtime();
    for (float progress = 0; progress < 1;) {
        session.Step();
        progress = static_cast<float>((Time::Realtime() - start) / seconds);
        Input::QueueMove(Lerp(from, to, progress));
    }
    Input::QueueRelease(to);
    session.Step();
}

bool Finger::HoldStick(Vec2 direction) {
    const Joystick* joystick = JoystickSystem::HasInstance() ? &JoystickSystem::Instance()->MainJoystick() : nullptr;
    if (!joystick || !joystick->IsRunning()) {
        Lift();
        return false;
    }

    // The game may have made the joystick let go of the finger; a player would touch it anew.
    const bool wasPushed = stickCenter && Distance(position, *stickCenter) > 1;
    // A stick pushed by more than a pixel that still reads zero has lost the finger. The frame
    // test gives a fresh press time to take effect first. Lifting clears `stickCenter`, so the
    // code below presses again in the same call.
    if (wasPushed && joystick->Direction() == Vec2(0) && Time::Frame() > pressedInFrame + 1) Lift();

    if (!stickCenter) {
        stickCenter = FreeSpotOn(*joystick);
        if (!stickCenter) return false;
        Input::QueuePress(*stickCenter);
        pressedInFrame = Time::Frame();
    }
    position = *stickCenter + direction * joystick->ReachInPixels();
    Input::QueueMove(position);
    return true;
}

void Finger::Lift() {
    // Queues a release only while the stick is held, so lifting twice does no harm.
    if (std::exchange(stickCenter, std::nullopt)) Input::QueueRelease(position);
}

} // namespace playtest
