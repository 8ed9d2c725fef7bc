#pragma once

#include "game/Prelude.h"
#include "game/ui/panels/BaseUIBehaviour.h"

namespace game {

/// The panel of what shows during a level, switched on and off as a whole.
class LevelUI : public BaseUIBehaviour {};

} // namespace game
