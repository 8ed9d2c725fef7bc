/*
 * Ties a trail to the state of one tile: it is laid on request while the tile is not opened, and
 * taken down by the tile's own change to opened.
 */
#include "game/world/hints/TileHintBehaviour.h"

namespace game {

void TileHintBehaviour::Describe(Fields& fields) {
    fields.Required("pathHintBehaviour", pathHintBehaviour);
    fields.Required("targetTile", targetTile);
    fields.Required("target", target);
}

void TileHintBehaviour::TryShow() {
    if (!targetTile->IsOpened()) pathHintBehaviour->ShowPath(*target);
}

void TileHintBehaviour::OnFirstFrame() {
    targetTile->OnStateChanged.Subscribe(*this, &TileHintBehaviour::OnTileStateChanged);
}

void TileHintBehaviour::OnTileStateChanged(TileBehaviour& tile, TileState state) {
    if (state != TileState::Opened) return;
    // One opening ends the hint, so later state changes are not listened to.
    tile.OnStateChanged.Unsubscribe(*this);
    pathHintBehaviour->HidePath();
}

REGISTER_COMPONENT(TileHintBehaviour);

} // namespace game
