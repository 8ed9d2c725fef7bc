#pragma once

#include "game/services/publisher/JVPrelude.h"

namespace Jolvane {

/// What a module tells of its start. Whoever subscribes late is not told of the past: see `WhenInitialized`.
class JVModuleCallbacks {
public:
    virtual ~JVModuleCallbacks() = default;

    /// Drops all subscribers.
    virtual void Clear() {
        Initialization.Clear();
        OnInitialized.Clear();
    }

    /// For the module: keeps the outcome and raises `OnInitialized`.
    void Complete(bool succeeded) {
        outcome = succeeded;
        OnInitialized.Raise(succeeded);
    }

    /// Tells `action` the outcome once: when it comes, or at once if it already has.
    void WhenInitialized(Object& owner, Callback<void(bool)> action) {
        if (outcome)
            action(*outcome);
        else
            OnInitialized.SubscribeOnce(owner, std::move(action));
    }

    /// The module starts initialising.
    Event<> Initialization;
    /// Raised once: true on success, false on failure or time-out.
    Event<bool> OnInitialized;

private:
    std::optional<bool> outcome;
};

} // namespace Jolvane
