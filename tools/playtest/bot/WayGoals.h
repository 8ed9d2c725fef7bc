#pragma once

#include "playtest/bot/Goal.h"

namespace playtest {

/// Errands that no price asks for: what lies about to be taken, and the ways on to the next level.

/// The nearest thing lying about that can be taken once, such as a key. It may pay a price later.
std::optional<Goal> TakeLyingItem();

/// Once nothing is left to pay for: the nearest exit, portal, exit after a talk or examiner that can be walked to.
std::optional<Goal> GoOn();

/// The buttons to tap while the game holds the player: the faculty to join once the quiz's chooser shows. Empty
/// otherwise. The chooser fades in, so a tap may have to wait for it.
std::vector<std::string> ChoicesToTap();

} // namespace playtest
