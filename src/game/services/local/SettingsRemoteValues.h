#pragma once

#include "game/services/providers/IRemoteValueSource.h"

namespace game {

/// Takes the remote values from the `remote` section of the settings.
class SettingsRemoteValues final : public IRemoteValueSource {
public:
    DataValue ShippedValues() override;
    Task<std::optional<DataValue>> Fetch() override;
};

} // namespace game
