#include "game/ui/UIController.h"

namespace game {

REGISTER_COMPONENT(UIController);

} // namespace game
