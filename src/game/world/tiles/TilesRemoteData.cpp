/*
 * Names the fields of a nested table: tiles hold an ID and resources, and each resource a type and
 * an amount.
 */
#include "game/world/tiles/TilesRemoteData.h"

namespace game {

void TileResourceData::Describe(Fields& fields) {
    fields.Optional("Type", Type);
    fields.Optional("Amount", Amount);
}

void TileRemoteData::Describe(Fields& fields) {
    fields.Optional("ID", ID);
    fields.Optional("resources", resources);
}

void TilesRemoteData::Describe(Fields& fields) {
    fields.Optional("tiles", tiles);
}

REGISTER_ASSET(TilesRemoteData);

} // namespace game
