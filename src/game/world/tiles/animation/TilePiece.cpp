/*
 * Measures from the player's present position to the piece's remembered place, wherever the piece
 * is now.
 */
#include "game/world/tiles/animation/TilePiece.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

float TilePiece::DistanceToPlayer() const {
    return Distance(_gameFactory->GameController().PlayerBehaviour().Position(), _defaultPosition);
}

} // namespace game
