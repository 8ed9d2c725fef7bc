#pragma once

#include "game/Prelude.h"

namespace game {

/// Who a new game can be begun as.
enum class StartCharacterType { Boy, Girl };

} // namespace game
