#include "playtest/bot/StoryGoals.h"

#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/EnemyController.h"
#include "game/player/enemies/EnemySpawner.h"
#include "game/story/boss/BossFightBehaviour.h"
#include "game/story/boss/VovazavovBossBehaviour.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/entities/LevelLoaderBehaviour.h"
#include "game/world/zones/InvisiblePlayerTriggerZone.h"
#include "playtest/Level.h"
#include "playtest/bot/Walker.h"

namespace playtest {

namespace {

/// Near enough for the wand to keep to the enemy.
constexpr float FightReach = 4;
/// Inside the zone's middle, where it surely notices.
constexpr float ZoneReach = 0.5f;

/// An enemy that can fight back: the story keeps some harmless, and then they are no goal.
bool CanBeFought(const BaseEnemy& enemy) {
    return enemy.IsAlive() && enemy.GetNode().IsLive() && enemy.CombatTarget().IsEnabled() &&
           enemy.PlayerDetector().GetNode().IsLive();
}

std::optional<Goal> NearestOf(std::vector<Goal> goals) {
    std::optional<Goal> best;
    float bestWay = 0;
    for (Goal& goal : goals) {
        const std::optional<float> way = Walker::WayLength(goal.place, goal.reach);
        if (!way || (best && *way >= bestWay)) continue;
        bestWay = *way;
        best = std::move(goal);
    }
    return best;
}

/// The boss of a fight that the story ends in another level, whichever way it goes.
bool EndsTheLevel(const BaseEnemy& enemy) {
    return std::ranges::any_of(Scene::FindAll<BossFightBehaviour>(), [&](const auto& fight) {
        return fight->Boss().GetNode().template GetComponentInParents<BaseEnemy>() == &enemy;
    });
}

/// The zone of a portal or an exit.
bool IsWayOut(const PlayerTriggerZone& zone) {
    const auto isZone = [&](const auto& way) { return &way->Zone() == &zone; };
    return std::ranges::any_of(Scene::FindAll<HubLevelLoader>(), isZone) ||
           std::ranges::any_of(Scene::FindAll<LevelLoaderBehaviour>(), isZone);
}

std::optional<Goal> Fight(bool mayLeave) {
    std::vector<Goal> fights;
    for (const Ref<EnemySpawner>& spawner : BuiltLevel()->EnemyController().EnemySpawners()) {
        const BaseEnemy& enemy = spawner->Enemy();
        if (!CanBeFought(enemy) || (!mayLeave && EndsTheLevel(enemy))) continue;
        fights.push_back({"to fight " + enemy.GetNode().Path(), enemy.GetNode().Position(), FightReach});
    }
    return NearestOf(std::move(fights));
}

std::optional<Goal> EnterZone(bool mayLeave) {
    std::vector<Goal> walks;
    for (const auto& zone : Scene::FindAll<InvisiblePlayerTriggerZone>()) {
        if (zone->IsEnterSpent() || !zone->IsListening() || (!mayLeave && IsWayOut(*zone))) continue;
        const Node& node = zone->GetNode();
        const Vec3 middle = zone->RequireComponent<Collider>().WorldBounds().center;
        walks.push_back({"to walk into " + node.Path(), {middle.x, node.Position().y, middle.z}, ZoneReach});
    }
    return NearestOf(std::move(walks));
}

} // namespace

std::optional<Goal> ChooseStoryGoal(bool mayLeave) {
    if (std::optional<Goal> fight = Fight(mayLeave)) return fight;
    return EnterZone(mayLeave);
}

} // namespace playtest
