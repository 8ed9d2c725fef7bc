/*
 * Picks the vines with the shortest walk to their trigger, as long as a torch is among the
 * gathered resources; without one the scene is not searched.
 */
#include "playtest/bot/VineGoals.h"

#include "game/world/entities/Creeper.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "playtest/bot/Walker.h"

namespace playtest {

namespace {

/// Well inside the trigger over the mark, which is 0.9 across.
constexpr float MarkReach = 0.4f;

} // namespace

std::optional<Goal> BurnVines() {
    if (!PlayerResourcesHolder::Instance()->GatheredResources().contains(GameResourceType::Torch)) return std::nullopt;
    std::optional<Goal> best;
    float bestWay = 0;
    for (const auto& vines : Scene::FindAll<Creeper>()) {
        const Collider& trigger = vines->Trigger();
        if (!trigger.GetNode().IsLive() || !trigger.IsEnabled()) continue;
        const Vec3 middle = trigger.WorldBounds().center;
        // Across the ground the goal is the middle of the trigger's bounds, but its height is that
        // of the trigger's node.
        Goal goal{
            "to burn " + vines->GetNode().Path(), {middle.x, trigger.GetNode().Position().y, middle.z}, MarkReach};
        const std::optional<float> way = Walker::WayLength(goal.place, goal.reach);
        // On a tie the earlier vines stay: of ways 12, 9 and 9, the second wins.
        if (!way || (best && *way >= bestWay)) continue;
        bestWay = *way;
        best = std::move(goal);
    }
    return best;
}

} // namespace playtest
