#pragma once

#include "playtest/Finger.h"

namespace playtest {

/// Drags, taps and double-taps at random for this long.
void RunMonkey(Session& session, Finger& finger, RandomGenerator& random, double seconds);

} // namespace playtest
