#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace engine {

/// What game code hears of the running application, and may ask of it: `Global<Lifecycle>()`.
struct Lifecycle {
    static std::string_view Version();

    /// With whether the application now has the focus.
    Event<bool> OnFocus;
    /// With true when the application goes to the background, where a phone may end it, and false on its return.
    Event<bool> OnPause;
    /// The scene is still whole.
    Event<> OnQuitting;
    /// Follows `OnPause(true)` and `OnQuitting`, when all their handlers have had their say: the moment to put state
    /// into the preferences, which are flushed next.
    Event<> OnPersist;

    /// The most frames a second that the window runs; 0 for no limit.
    int targetFrameRate = 60;
};

} // namespace engine
