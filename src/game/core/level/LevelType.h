#pragma once

#include "game/Prelude.h"

namespace game {

/// The game's levels. Saves hold the numbers, so the order never changes.
enum class LevelType { Test, TrainStation, MagicChamber, Castle, DarkForest, Tower, Sewer, Bank, Village, Intro, Hub };

} // namespace game
