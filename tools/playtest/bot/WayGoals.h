#pragma once

#include "playtest/bot/Goal.h"

namespace playtest {

/// Errands that no price asks for: what lies about to be taken, and the ways on to the next level.

/// The nearest thing lying about that can be taken once, such as a key. It may pay a price later.
std::optional<Goal> TakeLyingItem();

/// Once nothing is left to pay for: the nearest exit, portal, exit after a talk or examiner that can be walked to.
std::optional<Goal> GoOn();

/// A button to tap while the game holds the player, such as the faculty to join after the quiz. Empty when there is
/// none on the screen; whoever taps it finds out whether it shows.
std::vector<std::string> ChoicesToTap();

} // namespace playtest
