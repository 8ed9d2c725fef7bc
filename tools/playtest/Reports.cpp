/*
 * Gathers figures about the game, the process and measured frames into maps for the tool's
 * answers. The state report reads the game through the level helpers and the canvas, with null in
 * place of the player and tiles while no level is built. The process report reads the system's own
 * files, and the cost report condenses a list of frames into medians, peaks and a mean.
 */
#include "playtest/Reports.h"

#include <fstream>
#include <sstream>

#include <time.h>
#include <unistd.h>

#include "engine/canvas/CanvasQueries.h"
#include "game/player/presentation/Health.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"

namespace playtest {

namespace {

/// A "VmRSS"-like line of /proc/self/status, in MiB; 0 where the system has none.
double StatusMebibytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow the key directly, so a key that is only the start of a longer one
        // does not match.
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') continue;
        // The file counts in kB: 10300 / 1024 is 10.06, reported as 10.1.
        return std::round(std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024 * 10) / 10;
    }
    return 0;
}

/// Wall seconds since the process was started, its loading included.
double SecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in brackets may hold blanks; the start time is the 20th field after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // Each pass overwrites the last, so the 20th field is what remains; a line that is too short
    // leaves the stream failed, and the result is 0.
    for (int i = 0; i < 20; ++i) fields >> field;
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    // The field counts clock ticks since boot, so 12345 ticks at 100 a second are 123.45 s. The
    // clock read above also starts at boot, which makes the difference the age of the process.
    const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

// Needs at least one frame, as it indexes into the sorted values. Of 200 frames, the median is the
// value at index 100, the 99th percentile the one at 198, and the maximum the one at 199.
DataValue Spread(const std::vector<FrameCost>& costs, double FrameCost::* measure) {
    std::vector<double> sorted;
    sorted.reserve(costs.size());
    for (const FrameCost& cost : costs) sorted.push_back(Thousandths(cost.*measure));
    std::ranges::sort(sorted);
    return DataValue::Map()
        .Set("median", sorted[sorted.size() / 2])
        .Set("p99", sorted[sorted.size() * 99 / 100])
        .Set("max", sorted.back());
}

DataValue PlayerReport(const PlayerBehaviour& player) {
    return DataValue::Map()
        .Set("position", Codec<Vec3>::Write(player.Position()))
        .Set("health", player.Health().Hp())
        .Set("control", player.HasControl());
}

DataValue TilesReport(const TilesController& tiles) {
    return DataValue::Map().Set("opened", OpenedTileCount()).Set("total", std::ssize(tiles.AllTiles()));
}

} // namespace

double Thousandths(double value) {
    // Keeps three decimals: 16.66667 becomes 16.667.
    return std::round(value * 1000) / 1000;
}

DataValue LevelName() {
    // A null value, not an empty text, stands for no level.
    return BuiltLevel() ? DataValue(EnumName(BuiltLevel()->CurrentLevel())) : DataValue();
}

DataValue StateReport() {
    DataValue buttons = DataValue::List();
    for (const Ref<Node>& button : canvas::PressableElements()) buttons.Add(button->Name());
    return DataValue::Map()
        .Set("level", LevelName())
        .Set("time", Thousandths(Time::Realtime()))
        .Set("player", BuiltLevel() ? PlayerReport(BuiltLevel()->PlayerBehaviour()) : DataValue())
        .Set("tiles", BuiltLevel() ? TilesReport(BuiltLevel()->TilesController()) : DataValue())
        .Set("save", Codec<SaveLoadData>::Write(Save()))
        .Set("texts", Codec<std::vector<std::string>>::Write(canvas::VisibleTexts()))
        .Set("buttons", std::move(buttons))
        .Set("errors", Log::ErrorCount());
}

DataValue ProcessReport() {
    return DataValue::Map()
        .Set("seconds", Thousandths(SecondsSinceStart()))
        .Set("residentMiB", StatusMebibytes("VmRSS"))
        .Set("peakResidentMiB", StatusMebibytes("VmHWM"));
}

// Expects at least one frame, since `Spread` does and the allocations are divided by the number of
// frames.
DataValue CostReport(const std::vector<FrameCost>& costs) {
    double allocations = 0;
    std::vector<int> triangles;
    std::vector<int> drawCalls;
    for (const FrameCost& cost : costs) {
        allocations += static_cast<double>(cost.allocations);
        triangles.push_back(cost.triangles);
        drawCalls.push_back(cost.drawCalls);
    }
    // The most come with a sheet of shadows laid anew; the median is what an ordinary frame draws.
    std::ranges::sort(triangles);
    // The two lists are sorted apart from each other, so the median triangles and the median draw
    // calls may come from different frames.
    std::ranges::sort(drawCalls);
    return DataValue::Map()
        .Set("logicMs", Spread(costs, &FrameCost::logicMs))
        .Set("drawMs", Spread(costs, &FrameCost::drawMs))
        .Set("allocations", Thousandths(allocations / static_cast<double>(costs.size())))
        .Set("triangles", triangles.empty() ? 0 : triangles.back())
        .Set("trianglesMedian", triangles.empty() ? 0 : triangles[triangles.size() / 2])
        .Set("drawCallsMedian", drawCalls.empty() ? 0 : drawCalls[drawCalls.size() / 2]);
}

} // namespace playtest
