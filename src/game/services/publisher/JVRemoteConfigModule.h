#pragma once

#include "game/services/publisher/JVSingleton.h"

namespace Jolvane {

/// Holds the remote values: the shipped ones at first, then those that it has fetched.
class JVRemoteConfigModule final : public JVSingleton<JVRemoteConfigModule> {
public:
    JVRemoteConfigModule();

    Task<> Initialize();
    DataValue& Values() { return values; }

private:
    DataValue values;
};

} // namespace Jolvane
