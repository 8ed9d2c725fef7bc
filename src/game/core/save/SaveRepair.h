#pragma once

#include "game/Prelude.h"
#include "game/core/save/SaveLoadData.h"

namespace game {

/// Brings the numbers of freshly loaded records into range, so that the rest of the game can rely on them: every
/// enumeration holds one of its enumerators, levels and mission numbers are at least 1, and amounts are finite and
/// not negative. The upper end of a designer's table is left to that table.
void RepairSave(SaveLoadData& data, RewardData& rewards);

} // namespace game
