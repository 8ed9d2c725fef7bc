#pragma once

#include "playtest/bot/Goal.h"

namespace playtest {

/// What is left to do in the hub once no tile there can be paid for: the portal to the next level. Nothing elsewhere.
std::optional<Goal> ChooseHubGoal();

} // namespace playtest
