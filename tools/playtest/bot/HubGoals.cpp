/*
 * Offers the first live portal, in the order the scene lists them, that can be walked to; it does
 * not look for the nearest.
 */
#include "playtest/bot/HubGoals.h"

#include "game/world/entities/HubLevelLoader.h"
#include "playtest/Level.h"
#include "playtest/bot/Walker.h"

namespace playtest {

namespace {

/// Well inside the portal's zone, which is shallow.
constexpr float PortalReach = 0.2f;

} // namespace

std::optional<Goal> ChooseHubGoal() {
    if (BuiltLevel()->CurrentLevel() != LevelType::Hub) return std::nullopt;
    for (const auto& portal : Scene::FindAll<HubLevelLoader>()) {
        if (!portal->GetNode().IsLive()) continue;
        Goal goal{fmt::format("to take {} to {}", portal->GetNode().Path(), EnumName(portal->TargetLevel())),
                  portal->Zone().GetNode().Position(), PortalReach};
        // A portal that cannot be reached is passed over, so that a later one still gets its
        // chance.
        if (Walker::WayLength(goal.place, goal.reach)) return goal;
    }
    return std::nullopt;
}

} // namespace playtest
