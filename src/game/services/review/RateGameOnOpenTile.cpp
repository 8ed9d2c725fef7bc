/*
 * Passes the opening of one chosen tile on to the review helper. The helper itself decides whether
 * it is time to ask, so repeated openings need no guard here.
 */
#include "game/services/review/RateGameOnOpenTile.h"

#include "game/services/review/RateGamePopupHelper.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

REGISTER_COMPONENT(RateGameOnOpenTile);

void RateGameOnOpenTile::Describe(Fields& fields) {
    fields.Required("_tileOpenedToShow", _tileOpenedToShow);
}

void RateGameOnOpenTile::OnFirstFrame() {
    _tileOpenedToShow->OnStateChanged.Subscribe(*this, [](TileBehaviour&, TileState state) {
        if (state == TileState::Opened) RateGamePopupHelper::Instance()->ShowReview();
    });
}

} // namespace game
