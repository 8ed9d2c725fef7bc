#pragma once

#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// Asks the backend for its clock, in Unix seconds.
class QuillatServerManager {
public:
    /// The answer when the backend cannot be reached within 3 s, or talks nonsense.
    static constexpr int NoTime = -1;

    /// Stalls the game until the answer is there: prefer `RequestServerTime`.
    static int GetServerTime();
    static Task<int> RequestServerTime();
};

} // namespace QuillatSpace
