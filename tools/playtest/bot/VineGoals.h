#pragma once

#include "playtest/bot/Goal.h"

namespace playtest {

/// Once the wizard has held a torch: a walk onto the mark before the nearest vines that still stand.
std::optional<Goal> BurnVines();

} // namespace playtest
