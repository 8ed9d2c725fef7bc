#include "playtest/bot/Goal.h"

#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/EnemyController.h"
#include "game/world/openers/TileOpenerBehaviour.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/sources/GameResourceSourceBehaviour.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"
#include "playtest/bot/Walker.h"

namespace playtest {

namespace {

constexpr float ZoneReach = 0.7f;
/// Within the wand's range, and far enough away for a source to fill up again.
constexpr float HarvestReach = 3;
/// Near enough for the wand to keep to this enemy.
constexpr float FightReach = 4;
/// A spent supply is back in about the time that this walk takes.
constexpr float SpentDetour = 40;

/// Keeps the cheapest of the goals offered to it that can be walked to.
class Cheapest {
public:
    void Offer(Goal goal, float extraCost = 0) {
        const std::optional<float> way = Walker::WayLength(goal.place, goal.reach);
        if (!way || (best && *way + extraCost >= cost)) return;
        cost = *way + extraCost;
        best = std::move(goal);
    }

    std::optional<Goal> best;

private:
    float cost = 0;
};

bool Drops(const ResourceDropProperty& drop, GameResourceType kind) {
    return drop.GameResourceType() == kind && drop.DropCount() > 0;
}

int Held(GameResourceType kind) {
    return FloorToInt(PlayerResourcesHolder::Instance()->Total(kind));
}

std::optional<Goal> Gather(GameResourceType kind) {
    Cheapest supply;
    for (const auto& source : Scene::FindAll<GameResourceSourceBehaviour>()) {
        if (!Drops(source->DropPerHit(), kind) && !Drops(source->DropOnDeath(), kind)) continue;
        if (source->WandLevelNeeded() > Save().PlayerData.WandLevel.Value()) continue;
        const Node& node = source->GetNode();
        supply.Offer({fmt::format("{} from {}", EnumName(kind), node.Path()), node.Position(), HarvestReach},
                     source->Health() > 0 ? 0 : SpentDetour);
    }
    for (const Ref<EnemySpawner>& spawner : BuiltLevel()->EnemyController().EnemySpawners()) {
        const BaseEnemy& enemy = spawner->Enemy();
        const bool comesBack = !spawner->IsBoss() && spawner->ParentTile() && spawner->ParentTile()->IsOpened();
        if (!Drops(enemy.Drop(), kind) || !(enemy.IsAlive() || comesBack)) continue;
        const Node& node = enemy.IsAlive() ? enemy.GetNode() : spawner->GetNode();
        supply.Offer({fmt::format("{} from {}", EnumName(kind), node.Path()), node.Position(), FightReach},
                     enemy.IsAlive() ? 0 : SpentDetour);
    }
    return supply.best;
}

/// The next step toward opening this; nothing when some of its price is not to be had yet.
std::optional<Goal> Pay(const TileOpenerBehaviour& opener) {
    Cheapest zone;
    zone.Offer({"to pay " + opener.GetNode().Path(), opener.Zone().GetNode().Position(), ZoneReach});
    if (!zone.best) return std::nullopt;

    std::optional<Goal> firstErrand;
    for (const TileOpenerData& line : opener.Costs()) {
        if (line.CurrentCount + Held(line.GameResourceType()) >= line.TargetCount()) continue;
        std::optional<Goal> errand = Gather(line.GameResourceType());
        if (!errand) return std::nullopt;
        errand->purpose += ", " + zone.best->purpose;
        if (!firstErrand) firstErrand = std::move(errand);
    }
    return firstErrand ? firstErrand : zone.best;
}

int WholePrice(const Ref<TileOpenerBehaviour>& opener) {
    int price = 0;
    for (const TileOpenerData& line : opener->Costs()) price += line.TargetCount();
    return price;
}

} // namespace

std::optional<Goal> ChooseGoal() {
    // By the whole price, which does not change, so that the bot stays with one opener until it is paid.
    std::multimap<int, Ref<TileOpenerBehaviour>> openers;
    for (const Ref<TileOpenerBehaviour>& opener : BuiltLevel()->TilesController().AllTileOpeners()) {
        if (opener->GetNode().IsLive()) openers.emplace(WholePrice(opener), opener);
    }
    for (const auto& [price, opener] : openers) {
        if (std::optional<Goal> goal = Pay(*opener)) return goal;
    }
    return std::nullopt;
}

} // namespace playtest
