#pragma once

#include <string>
#include <vector>

#include "engine/content/DataValue.h"

namespace playtest {

/// Watches a play, a frame at a time, and tells for each visit to a level how long it lasted, how many tiles opened and
/// how long the player waited between two of them, and how often they fell. Seconds are the game's unscaled time.
class PacingRecorder {
public:
    void Observe();
    /// A list with a map for each visit: `level`, `seconds`, `tiles`, `firstTile` (seconds from the arrival to the
    /// first tile, absent when none opened), `longestGap` (the most seconds between two tiles), `deaths` and
    /// `lowestHealth` (the least share of full health).
    engine::DataValue Report() const;

private:
    struct Visit {
        std::string level;
        double start = 0;
        double end = 0;
        double lastTile = 0;
        double firstTile = -1;
        double longestGap = 0;
        int tiles = 0;
        int deaths = 0;
        float lowestHealth = 1;
    };

    std::vector<Visit> visits;
    bool wasBuilt = false;
    bool wasDown = false;
    int opened = 0;
};

} // namespace playtest
