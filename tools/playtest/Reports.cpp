#include "playtest/Reports.h"

#include <fstream>

#include "engine/canvas/CanvasQueries.h"
#include "game/player/presentation/Health.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"

namespace playtest {

namespace {

double Thousandths(double value) {
    return std::round(value * 1000) / 1000;
}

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

DataValue LevelName() {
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

DataValue MemoryReport() {
    // The kernel's own account of the process, which counts what the allocator keeps as well as what is in use.
    std::ifstream status("/proc/self/status");
    std::int64_t resident = -1;
    std::int64_t peak = -1;
    for (std::string line; std::getline(status, line);) {
        std::int64_t* const field = line.starts_with("VmRSS:")   ? &resident
                                    : line.starts_with("VmHWM:") ? &peak
                                                                 : nullptr;
        if (field) *field = std::stoll(line.substr(line.find(':') + 1));
    }
    if (resident < 0 || peak < 0) throw std::runtime_error("the resident set size cannot be read");
    return DataValue::Map().Set("rssKiB", resident).Set("peakRssKiB", peak);
}

DataValue CostReport(const std::vector<FrameCost>& costs) {
    double allocations = 0;
    int triangles = 0;
    for (const FrameCost& cost : costs) {
        allocations += static_cast<double>(cost.allocations);
        triangles = std::max(triangles, cost.triangles);
    }
    return DataValue::Map()
        .Set("logicMs", Spread(costs, &FrameCost::logicMs))
        .Set("drawMs", Spread(costs, &FrameCost::drawMs))
        .Set("allocations", Thousandths(allocations / static_cast<double>(costs.size())))
        .Set("triangles", triangles);
}

} // namespace playtest
