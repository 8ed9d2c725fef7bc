#include "game/core/content/Renewal.h"

#include <set>

#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/EnemySpawner.h"
#include "game/story/carts/CartTeleporter.h"
#include "game/story/carts/PlayerTeleport.h"
#include "game/story/environment/FogBehaviour.h"
#include "game/world/exchanger/ResourceBehaviour.h"
#include "game/world/openers/TileOpenerBehaviour.h"
#include "game/world/sources/GameResourceSourceBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"
#include "game/world/upgrader/WandUpgrade.h"

namespace game::ContentRules {

namespace {

template <class T>
std::vector<Ref<T>> All(const Node& scene) {
    return scene.GetComponentsInChildren<T>(Search::IncludeInactive);
}

/// A way from one tile to another: an opener, or a ride or a jump that opens the tile that it leads to.
struct Way {
    const TileBehaviour* from;
    const TileBehaviour* to;
    const TileOpenerBehaviour* opener;
};

std::vector<Way> Ways(const Node& scene) {
    std::vector<Way> ways;
    for (const auto& opener : All<TileOpenerBehaviour>(scene))
        ways.push_back({opener->GetNode().GetComponentInParents<TileBehaviour>(), &opener->TargetTile(), opener.Get()});
    for (const auto& cart : All<CartTeleporter>(scene)) {
        if (cart->TargetTile())
            ways.push_back({cart->GetNode().GetComponentInParents<TileBehaviour>(), cart->TargetTile(), nullptr});
    }
    for (const auto& teleport : All<PlayerTeleport>(scene)) {
        if (teleport->TileToOpen())
            ways.push_back(
                {teleport->GetNode().GetComponentInParents<TileBehaviour>(), teleport->TileToOpen(), nullptr});
    }
    return ways;
}

/// The tiles that can be open before `unpaid` is paid: those open at the start, and all that other ways lead to.
std::set<const TileBehaviour*> OpenWithout(const Node& scene, const std::vector<Way>& ways,
                                           const TileOpenerBehaviour* unpaid) {
    std::set<const TileBehaviour*> open;
    for (const Ref<TileBehaviour>& tile : All<TileBehaviour>(scene)) {
        if (tile->OpenOnStart()) open.insert(tile.Get());
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (const Way& way : ways) {
            if (way.opener != unpaid && open.contains(way.from)) changed |= open.insert(way.to).second;
        }
    }
    return open;
}

/// The kinds that can be had again and again on these tiles: from a source that a wand level found there can strike,
/// from an enemy that is no boss, or from an exchanger that takes a kind that can itself be had so. Advertisements
/// count for nothing.
std::set<GameResourceType> Renewable(const Node& scene, const std::set<const TileBehaviour*>& open) {
    const auto isOpen = [&](const Node& node) { return open.contains(node.GetComponentInParents<TileBehaviour>()); };
    const bool canUpgrade =
        std::ranges::any_of(All<WandUpgrade>(scene), [&](const auto& upgrader) { return isOpen(upgrader->GetNode()); });
    std::set<GameResourceType> kinds;
    const auto yields = [&](const ResourceDropProperty& drop) {
        if (!drop.AdDrop() && drop.DropCount() > 0) kinds.insert(drop.GameResourceType());
    };
    for (const auto& source : All<GameResourceSourceBehaviour>(scene)) {
        if (!isOpen(source->GetNode()) || (source->WandLevelNeeded() > 1 && !canUpgrade)) continue;
        yields(source->DropPerHit());
        yields(source->DropOnDeath());
    }
    for (const auto& spawner : All<EnemySpawner>(scene)) {
        if (isOpen(spawner->GetNode()) && !spawner->IsBoss()) yields(spawner->Enemy().Drop());
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& exchanger : All<ResourceBehaviour>(scene)) {
            if (isOpen(exchanger->GetNode()) && kinds.contains(exchanger->PaidKind()))
                changed |= kinds.insert(exchanger->ReceivedKind()).second;
        }
    }
    return kinds;
}

/// A crossing that carries the player from one tile to another and not back by itself: a ride, a jump, a lift or a
/// wall that rises behind them. `from` is null where it starts off the tiles.
struct Crossing {
    const TileBehaviour* from;
    const TileBehaviour* to;
};

std::vector<Crossing> Crossings(const Node& scene) {
    std::vector<Crossing> crossings;
    const auto tileOf = [](const Node& node) { return node.GetComponentInParents<TileBehaviour>(); };
    for (const auto& cart : All<CartTeleporter>(scene)) {
        if (const CartTeleporter* target = cart->TargetTeleporter())
            crossings.push_back({tileOf(cart->GetNode()), tileOf(target->GetNode())});
    }
    for (const auto& teleport : All<PlayerTeleport>(scene)) {
        const TileBehaviour* landing = tileOf(teleport->Target());
        crossings.push_back({tileOf(teleport->GetNode()), landing ? landing : teleport->TileToOpen()});
    }
    for (const auto& lift : All<FloatingIsland>(scene)) crossings.push_back({tileOf(lift->GetNode()), lift->FarSide()});
    for (const auto& wall : All<MagicBarrierBehaviour>(scene)) crossings.push_back({nullptr, wall->FarSide()});
    std::erase_if(crossings, [](const Crossing& crossing) { return !crossing.to || crossing.from == crossing.to; });
    return crossings;
}

/// The tiles that the player can walk to from `start` among the open ones: back and forth through the openers, and
/// onward over the crossings.
std::set<const TileBehaviour*> Reach(const TileBehaviour* start, const std::vector<Way>& ways,
                                     const std::vector<Crossing>& crossings,
                                     const std::set<const TileBehaviour*>& open) {
    std::set<const TileBehaviour*> reached{start};
    const auto step = [&](const TileBehaviour* from, const TileBehaviour* to) {
        return reached.contains(from) && open.contains(to) && reached.insert(to).second;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (const Way& way : ways) {
            if (way.opener) changed |= step(way.from, way.to) || step(way.to, way.from);
        }
        for (const Crossing& crossing : crossings) changed |= step(crossing.from, crossing.to);
    }
    return reached;
}

} // namespace

std::vector<UnrenewableCost> UnrenewableCosts(const Node& scene) {
    std::vector<UnrenewableCost> unrenewable;
    const std::vector<Way> ways = Ways(scene);
    const std::vector<Crossing> crossings = Crossings(scene);
    for (const auto& opener : All<TileOpenerBehaviour>(scene)) {
        const TileBehaviour* tile = opener->GetNode().GetComponentInParents<TileBehaviour>();
        std::set<const TileBehaviour*> open = OpenWithout(scene, ways, opener.Get());
        if (!open.contains(tile)) continue;
        for (const Crossing& crossing : crossings) {
            const std::set<const TileBehaviour*> beyond = Reach(crossing.to, ways, crossings, open);
            if (!beyond.contains(tile) || (crossing.from && beyond.contains(crossing.from))) continue;
            std::erase_if(open, [&](const TileBehaviour* other) { return !beyond.contains(other); });
        }
        const std::set<GameResourceType> kinds = Renewable(scene, open);
        for (const TileOpenerData& cost : opener->Costs()) {
            if (cost.GameResourceType() != GameResourceType::Key && !kinds.contains(cost.GameResourceType()))
                unrenewable.push_back({opener.Get(), cost.GameResourceType()});
        }
    }
    return unrenewable;
}

} // namespace game::ContentRules
