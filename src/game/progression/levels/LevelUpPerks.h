#pragma once

#include "game/Prelude.h"

namespace game {

/// What a level-up can improve. Saves hold the numbers, so the order never changes.
enum class LevelUpPerks { Health, Damage, AttackSpeed, MovementSpeed, ExtraDrop, ExtraRVDrop };

} // namespace game
