#pragma once

#include "playtest/bot/Goal.h"

namespace playtest {

/// A cart to sit in or a ring of stones to step into, for when nothing is left to do on this side of it. Rides that
/// open a tile come first.
std::optional<Goal> CrossingGoal();

} // namespace playtest
