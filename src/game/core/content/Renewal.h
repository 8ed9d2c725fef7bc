#pragma once

#include "game/Prelude.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

class TileOpenerBehaviour;

namespace ContentRules {

/// A price that an opener asks and that the player may be unable to gather.
struct UnrenewableCost {
    const TileOpenerBehaviour* opener;
    GameResourceType kind;
};

/// The prices, keys aside, that cannot be had again on the tiles that can be open before their opener is paid: from a
/// source within reach of a wand upgrade, an enemy that is no boss, or an exchanger fed so, never from an
/// advertisement. Beyond a crossing that has no way back, only its far side counts.
std::vector<UnrenewableCost> UnrenewableCosts(const Node& scene);

} // namespace ContentRules

} // namespace game
