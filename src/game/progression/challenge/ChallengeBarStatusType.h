#pragma once

#include "game/Prelude.h"

namespace game {

/// Where the bar of timed missions stands. Saves hold the numbers, so the order never changes.
enum class ChallengeBarStatusType { Unavailable, Locked, Active, Restarted };

} // namespace game
