/*
 * Binds the HUD parts that gameplay looks up; the root and the middle anchor are required, the
 * other two optional.
 */
#include "game/core/foundation/MenuUI.h"

#include "game/ui/banners/TileProgressionUI.h"
#include "game/ui/hud/CoinsUI.h"

namespace game {

void MenuUI::Describe(Fields& fields) {
    fields.Required("uiHolder", uiHolder);
    fields.Required("middle", middle);
    fields.Optional("coinsUI", coinsUI);
    fields.Optional("_tileProgressionUI", _tileProgressionUI);
}

REGISTER_COMPONENT(MenuUI);

} // namespace game
