#pragma once

#include "game/Prelude.h"

namespace game {

enum class DependencyStatus { Available, Unavailable };

/// The crash-reporting service. It collects nothing until it is switched on.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Whether the device has what the service needs.
    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

} // namespace game
