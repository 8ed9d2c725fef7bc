#pragma once

#include "playtest/Session.h"

namespace playtest {

/// The name of the level that is built; null while there is none.
DataValue LevelName();

/// What the `state` command answers.
DataValue StateReport();

/// What the `memory` command answers: the resident set size now and at its peak, in KiB.
DataValue MemoryReport();

/// What the `frames` command answers.
DataValue CostReport(const std::vector<FrameCost>& costs);

} // namespace playtest
