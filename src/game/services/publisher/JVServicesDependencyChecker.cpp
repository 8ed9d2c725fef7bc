/*
 * Awaits the crash reporter's dependency check and raises its status to whoever has subscribed to
 * OnDependencyResolved by then.
 */
#include "game/services/publisher/JVServicesDependencyChecker.h"

#include "game/services/providers/ServiceProviders.h"

namespace Jolvane {

Task<> JVServicesDependencyChecker::Check() {
    OnDependencyResolved.Raise(co_await game::Providers().crashReporter->CheckDependencies());
}

} // namespace Jolvane
