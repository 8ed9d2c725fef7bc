#pragma once

#include "playtest/bot/Goal.h"

namespace playtest {

/// What the story asks for once nothing can be paid: a fight with an enemy that the story has let loose, or a walk
/// into the nearest zone that starts a scene. Unless `mayLeave`, no zone that is a way out of the level and no fight
/// whose end leads out of it.
std::optional<Goal> ChooseStoryGoal(bool mayLeave = true);

} // namespace playtest
