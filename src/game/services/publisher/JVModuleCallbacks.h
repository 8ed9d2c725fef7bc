#pragma once

#include "game/services/publisher/JVPrelude.h"

namespace Jolvane {

/// What a module tells of its start. Whoever subscribes late is not told of the past, and reads the state itself.
class JVModuleCallbacks {
public:
    virtual ~JVModuleCallbacks() = default;

    /// Drops all subscribers.
    virtual void Clear() {
        Initialization.Clear();
        OnInitialized.Clear();
    }

    /// The module starts initialising.
    Event<> Initialization;
    /// Raised once: true on success, false on failure or time-out.
    Event<bool> OnInitialized;
};

} // namespace Jolvane
