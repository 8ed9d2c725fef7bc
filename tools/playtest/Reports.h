#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Rounded to three decimals, as the answers give numbers.
double Thousandths(double value);

/// The name of the level that is built; null while there is none.
DataValue LevelName();

/// What the `state` command answers.
DataValue StateReport();

/// What the `process` command answers. Apart from the rest, which the same seed and clock must repeat.
DataValue ProcessReport();

/// What the `frames` command answers.
DataValue CostReport(const std::vector<FrameCost>& costs);

} // namespace playtest
