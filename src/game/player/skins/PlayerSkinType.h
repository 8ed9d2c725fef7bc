#pragma once

#include "game/Prelude.h"

namespace game {

/// The wizard's outfits. Saves hold the numbers, so the order never changes.
enum class PlayerSkinType { Boy, Pumpkin, King, Skeleton, Viking, RedHat, Quidditch, Witch, Girl };

} // namespace game
