#pragma once

#include "game/Prelude.h"

namespace game {

/// The creatures of the game.
enum class EnemyType {
    Skeleton,
    Rat,
    Spider,
    PinkPig,
    DarkWizard,
    BlueGolem,
    GreenGolem,
    Goblin,
    Ghost,
    Troll,
    VovazavovEnemy,
};

} // namespace game
