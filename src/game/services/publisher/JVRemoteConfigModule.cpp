/*
 * Fills the table with the shipped values on construction, so that reads work before the fetch,
 * and merges in the fetched ones afterwards.
 */
#include "game/services/publisher/JVRemoteConfigModule.h"

#include "game/services/providers/ServiceProviders.h"
#include "game/services/publisher/JVRemoteConfig.h"

namespace Jolvane {

JVRemoteConfigModule::JVRemoteConfigModule() : values(game::Providers().remoteValues->ShippedValues()) {}

Task<> JVRemoteConfigModule::Initialize() {
    JVRemoteConfig::Callbacks().Initialization.Raise();
    const std::optional<DataValue> fetched = co_await game::Providers().remoteValues->Fetch();
    // Merged before Complete, because listeners read their values during that call. A failed fetch
    // leaves the table alone and reports false.
    if (fetched) values.Merge(*fetched);
    JVRemoteConfig::Callbacks().Complete(fetched.has_value());
}

} // namespace Jolvane
