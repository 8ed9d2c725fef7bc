/*
 * Plays at random, an even mix of drags and taps with short pauses between, drawing every choice
 * from the caller's generator.
 */
#include "playtest/Monkey.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Screen.h"

namespace playtest {

namespace {

Vec2 AnyPixel(RandomGenerator& random) {
    // Braces fix the order of the two draws, which parentheses would leave open.
    return Vec2(Screen::Size()) * Vec2{random.Value(), random.Value()};
}

/// Half of the taps are aimed, or small buttons would hardly ever be hit.
Vec2 TapTarget(RandomGenerator& random) {
    const std::vector<Ref<Node>> buttons = canvas::PressableElements();
    if (buttons.empty() || random.Value() < 0.5f) return AnyPixel(random);
    return canvas::ScreenRect(*buttons[random.IntBelow(0, static_cast<int>(buttons.size()))]).value().Center();
}

} // namespace

void RunMonkey(Session& session, Finger& finger, RandomGenerator& random, double seconds) {
    // The time is tested only between actions, so the last drag and pause may run past it.
    for (const double end = Time::Realtime() + seconds; Time::Realtime() < end;) {
        if (random.Value() < 0.5f) {
            // Drawn into locals, because the order of evaluation among a call's arguments is not
            // fixed and the same seed should give the same drag.
            const Vec2 from = AnyPixel(random);
            const Vec2 to = AnyPixel(random);
            finger.Drag(from, to, random.Range(0.05f, 2));
        } else {
            const Vec2 target = TapTarget(random);
            for (int taps = random.IntBelow(1, 3); taps > 0; --taps) finger.TapAt(target);
        }
        session.RunFor(random.Range(0, 0.3f));
    }
}

} // namespace playtest
