#pragma once

#include "game/services/providers/ICrashReporter.h"
#include "game/services/publisher/JVSingleton.h"

namespace Jolvane {

/// Finds out whether the device has what the crash-reporting and analytics services need.
class JVServicesDependencyChecker final : public TaskOwner, public Singleton<JVServicesDependencyChecker> {
public:
    Task<> Check();

    Event<game::DependencyStatus> OnDependencyResolved;
};

} // namespace Jolvane
