#pragma once

#include "game/Prelude.h"

namespace game {

/// Where the publisher's remote values come from. Both operations give a map of scalars.
class IRemoteValueSource {
public:
    virtual ~IRemoteValueSource() = default;

    /// The values in force from the start.
    virtual DataValue ShippedValues() = 0;
    /// The values that replace them; nothing on failure or time-out.
    virtual Task<std::optional<DataValue>> Fetch() = 0;
};

} // namespace game
