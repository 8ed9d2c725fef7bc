#include "game/core/foundation/MenuUI.h"

namespace game {

void MenuUI::Describe(Fields& fields) {
    fields.Required("uiHolder", uiHolder);
    fields.Required("middle", middle);
}

REGISTER_COMPONENT(MenuUI);

} // namespace game
