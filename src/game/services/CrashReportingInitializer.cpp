/*
 * Subscribes on the first frame to the dependency check and enables crash collection when the
 * result is Available; any other status leaves the setting as it was.
 */
#include "game/services/CrashReportingInitializer.h"

#include "game/services/providers/ServiceProviders.h"
#include "game/services/publisher/JVServicesDependencyChecker.h"

namespace game {

REGISTER_COMPONENT(CrashReportingInitializer);

void CrashReportingInitializer::OnFirstFrame() {
    Jolvane::JVServicesDependencyChecker::Instance().OnDependencyResolved.Subscribe(*this, [](DependencyStatus status) {
        if (status == DependencyStatus::Available) Providers().crashReporter->SetCollectionEnabled(true);
    });
}

} // namespace game
