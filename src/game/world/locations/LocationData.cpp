/*
 * Reads a location's name and sky colour from content; both are optional.
 */
#include "game/world/locations/LocationData.h"

namespace game {

void LocationData::Describe(Fields& fields) {
    fields.Optional("_locationName", _locationName);
    fields.Optional("_skyColor", _skyColor);
}

REGISTER_ASSET(LocationData);

} // namespace game
