#include "playtest/bot/CrossingGoals.h"

#include "game/story/carts/CartTeleporter.h"
#include "game/story/carts/PlayerTeleport.h"
#include "game/story/carts/SitOnCart.h"
#include "game/world/tiles/TileBehaviour.h"
#include "playtest/bot/Walker.h"

namespace playtest {

namespace {

/// Near enough to the middle of a seat or a ring to be inside it.
constexpr float CrossingReach = 0.3f;
/// A crossing that opens nothing is taken only when no other is to be had.
constexpr float AimlessDetour = 200;

float Detour(const TileBehaviour* opens) {
    return opens && !opens->IsOpened() ? 0 : AimlessDetour;
}

} // namespace

std::optional<Goal> CrossingGoal() {
    std::optional<Goal> best;
    float bestCost = 0;
    const auto offer = [&](const Node& node, std::string_view deed, const TileBehaviour* opens) {
        const std::optional<float> way = Walker::WayLength(node.Position(), CrossingReach);
        if (!way || (best && *way + Detour(opens) >= bestCost)) return;
        bestCost = *way + Detour(opens);
        best = Goal{fmt::format("to {} at {}", deed, node.Path()), node.Position(), CrossingReach};
    };
    for (const auto& cart : Scene::FindAll<CartTeleporter>()) {
        const SitOnCart* seat = cart->CartTrigger();
        if (seat && !seat->IsTeleported() && cart->TargetTeleporter())
            offer(seat->GetNode(), "ride the cart", cart->TargetTile());
    }
    for (const auto& ring : Scene::FindAll<PlayerTeleport>()) {
        if (!ring->IsTeleported()) offer(ring->GetNode(), "teleport", ring->TileToOpen());
    }
    return best;
}

} // namespace playtest
