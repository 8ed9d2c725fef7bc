#include "game/ui/screens/LevelUI.h"

namespace game {

REGISTER_COMPONENT(LevelUI);

} // namespace game
