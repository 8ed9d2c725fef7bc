/*
 * Serves the remote values from the settings, at once or after the start-up latency, with an empty
 * map when the section is not a map.
 */
#include "game/services/local/SettingsRemoteValues.h"

#include "engine/content/Settings.h"
#include "game/services/local/StartUpLatency.h"

namespace game {

DataValue SettingsRemoteValues::ShippedValues() {
    const DataValue& values = Settings::Find("remote");
    return values.IsMap() ? values : DataValue::Map();
}

Task<std::optional<DataValue>> SettingsRemoteValues::Fetch() {
    co_await StartUpLatency();
    co_return ShippedValues();
}

} // namespace game
