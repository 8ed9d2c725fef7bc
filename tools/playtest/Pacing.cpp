/*
 * Compares each observed frame with the one before and keeps one record per visit to a level. A
 * visit opens when a level appears where none was built, and grows until the level is gone; coming
 * back to the same level opens another. `Report` only rounds and lists what `Observe` gathered.
 */
#include "playtest/Pacing.h"

#include <cmath>

#include "engine/base/Time.h"
#include "game/player/presentation/Health.h"
#include "playtest/Level.h"
#include "playtest/Reports.h"

namespace playtest {

namespace {

double Tenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

} // namespace

void PacingRecorder::Observe() {
    const bool isBuilt = BuiltLevel() != nullptr;
    const double now = Time::Realtime();
    if (isBuilt && !std::exchange(wasBuilt, isBuilt)) {
        // The last tile starts at the arrival, so the wait for the first tile counts as a gap:
        // arriving at 10 with tiles at 14 and 21 gives a first tile of 4 and a longest gap of 7.
        visits.push_back({.level = LevelName().Text(), .start = now, .end = now, .lastTile = now});
        // Tiles already open on arrival are the baseline and are not counted.
        opened = OpenedTileCount();
        wasDown = false;
    }
    wasBuilt = isBuilt;
    if (!isBuilt || visits.empty()) return;

    Visit& visit = visits.back();
    visit.end = now;
    if (const int count = OpenedTileCount(); count > opened) {
        if (visit.firstTile < 0) visit.firstTile = now - visit.start;
        visit.longestGap = std::max(visit.longestGap, now - visit.lastTile);
        visit.lastTile = now;
        visit.tiles += count - opened;
        opened = count;
    }
    visit.lowestHealth = std::min(visit.lowestHealth, Player().Health().HpNomralized());
    const bool isDown = Player().Health().Hp() <= 0;
    // Counts the moment of falling, not each frame spent down.
    if (isDown && !wasDown) ++visit.deaths;
    wasDown = isDown;
}

engine::DataValue PacingRecorder::Report() const {
    engine::DataValue report = engine::DataValue::List();
    for (const Visit& visit : visits) {
        engine::DataValue entry = engine::DataValue::Map()
                                      .Set("level", visit.level)
                                      .Set("seconds", Tenths(visit.end - visit.start))
                                      .Set("tiles", visit.tiles)
                                      .Set("longestGap", Tenths(visit.longestGap))
                                      .Set("deaths", visit.deaths)
                                      .Set("lowestHealth", std::round(visit.lowestHealth * 100) / 100);
        if (visit.firstTile >= 0) entry.Set("firstTile", Tenths(visit.firstTile));
        report.Add(entry);
    }
    return report;
}

} // namespace playtest
