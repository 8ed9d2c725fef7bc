#include "playtest/bot/Goal.h"

#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/EnemyController.h"
#include "game/world/exchanger/ResourceBehaviour.h"
#include "game/world/openers/TileOpenerBehaviour.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/sources/GameResourceSourceBehaviour.h"
#include "game/world/tiles/TilesController.h"
#include "game/world/upgrader/WandUpgrade.h"
#include "game/world/upgrader/WandUpgradeButtonUI.h"
#include "playtest/Level.h"
#include "playtest/bot/CrossingGoals.h"
#include "playtest/bot/StoryGoals.h"
#include "playtest/bot/VineGoals.h"
#include "playtest/bot/Walker.h"
#include "playtest/bot/WayGoals.h"

namespace playtest {

namespace {

constexpr float ZoneReach = 0.7f;
/// Within the wand's range, and far enough away for a source to fill up again.
constexpr float HarvestReach = 3;
/// Near enough for the wand to keep to this enemy.
constexpr float FightReach = 4;
/// A spent supply is back in about the time that this walk takes.
constexpr float SpentDetour = 40;
/// How many stations may stand between a price and the things that pay it. Ends the search where two trade in a circle.
constexpr int LongestChain = 4;
/// A finger is not exact, so the slider goes a little further than it must.
constexpr float SliderSlack = 0.1f;

/// How much of each kind must be in hand.
using Price = std::vector<std::pair<GameResourceType, int>>;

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

bool Yields(const GameResourceSourceBehaviour& source, GameResourceType kind) {
    return Drops(source.DropPerHit(), kind) || Drops(source.DropOnDeath(), kind);
}

bool CanHarvest(const GameResourceSourceBehaviour& source) {
    return source.WandLevelNeeded() <= Save().PlayerData.WandLevel.Value();
}

int Held(GameResourceType kind) {
    return FloorToInt(PlayerResourcesHolder::Instance()->Total(kind));
}

std::optional<Goal> Gather(GameResourceType kind) {
    Cheapest supply;
    for (const auto& source : Scene::FindAll<GameResourceSourceBehaviour>()) {
        if (!Yields(*source, kind) || !CanHarvest(*source)) continue;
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

std::optional<Goal> Obtain(GameResourceType kind, int missing, int depth);

/// The first errand for what is missing of the price, or `payment` once nothing is. Nothing when some of it is not to
/// be had yet.
std::optional<Goal> SaveUpFor(Goal payment, const Price& price, int depth) {
    if (!Walker::WayLength(payment.place, payment.reach)) return std::nullopt;
    std::optional<Goal> firstErrand;
    for (const auto& [kind, count] : price) {
        if (Held(kind) >= count) continue;
        std::optional<Goal> errand = Obtain(kind, count - Held(kind), depth);
        if (!errand) return std::nullopt;
        errand->purpose += ", " + payment.purpose;
        if (!firstErrand) firstErrand = std::move(errand);
    }
    return firstErrand ? firstErrand : payment;
}

Goal Visit(const Component& station, std::string_view deed, std::string button) {
    const Node& node = station.GetNode();
    return {fmt::format("to {} at {}", deed, node.Path()), node.Find("Spot")->Position(), ZoneReach, std::move(button)};
}

std::optional<Goal> Exchange(GameResourceType kind, int missing, int depth) {
    for (const auto& station : Scene::FindAll<ResourceBehaviour>()) {
        if (station->ReceivedKind() != kind) continue;
        if (station->Timer().IsPending()) return Visit(*station, "claim", "ClaimExchange");

        const float cost = std::ceil(station->ExchangeRate() * static_cast<float>(missing));
        Goal visit = Visit(*station, "exchange", "Exchange");
        visit.slider = "ExchangeSlider";
        visit.share = cost / std::max(cost, static_cast<float>(Held(station->PaidKind()))) + SliderSlack;
        if (auto goal = SaveUpFor(visit, {{station->PaidKind(), static_cast<int>(cost)}}, depth)) return goal;
    }
    return std::nullopt;
}

std::optional<Goal> UpgradeWand(int depth) {
    if (!WandUpgrade::HasInstance()) return std::nullopt;
    const WandUpgrade& station = *WandUpgrade::Instance();
    if (station.Timer().IsPending()) return Visit(station, "claim", "ClaimUpgrade");

    for (const auto& panel : Scene::FindAll<WandUpgradeButtonUI>()) {
        if (!panel->NextCost()) continue;
        Price price;
        for (const ResourceLevelUpgrade& line : panel->NextCost()->resources) price.emplace_back(line.Type, line.count);
        return SaveUpFor(Visit(station, "upgrade the wand", "Upgrade"), price, depth);
    }
    return std::nullopt;
}

std::optional<Goal> Obtain(GameResourceType kind, int missing, int depth) {
    if (std::optional<Goal> goal = Gather(kind)) return goal;
    if (depth == LongestChain) return std::nullopt;
    if (std::optional<Goal> goal = Exchange(kind, missing, depth + 1)) return goal;
    // A source that `Gather` passed over may only be too hard for this wand.
    const auto isTooHard = [kind](const auto& source) { return Yields(*source, kind) && !CanHarvest(*source); };
    if (std::ranges::any_of(Scene::FindAll<GameResourceSourceBehaviour>(), isTooHard)) return UpgradeWand(depth + 1);
    return std::nullopt;
}

std::optional<Goal> Pay(const TileOpenerBehaviour& opener) {
    Price price;
    for (const TileOpenerData& line : opener.Costs())
        price.emplace_back(line.GameResourceType(), line.TargetCount() - line.CurrentCount);
    return SaveUpFor({"to pay " + opener.GetNode().Path(), opener.Zone().GetNode().Position(), ZoneReach}, price, 0);
}

int WholePrice(const Ref<TileOpenerBehaviour>& opener) {
    int price = 0;
    for (const TileOpenerData& line : opener->Costs()) price += line.TargetCount();
    return price;
}

} // namespace

std::optional<Goal> ChooseGoal(bool mayLeave) {
    if (std::optional<Goal> goal = TakeLyingItem()) return goal;
    if (std::optional<Goal> goal = BurnVines()) return goal;
    // By the whole price, which does not change, so that the bot stays with one opener until it is paid.
    std::multimap<int, Ref<TileOpenerBehaviour>> openers;
    for (const Ref<TileOpenerBehaviour>& opener : BuiltLevel()->TilesController().AllTileOpeners()) {
        if (opener->GetNode().IsLive()) openers.emplace(WholePrice(opener), opener);
    }
    for (const auto& [price, opener] : openers) {
        if (std::optional<Goal> goal = Pay(*opener)) return goal;
    }
    if (std::optional<Goal> goal = CrossingGoal()) return goal;
    if (std::optional<Goal> goal = mayLeave ? GoOn() : std::nullopt) return goal;
    return ChooseStoryGoal(mayLeave);
}

} // namespace playtest
