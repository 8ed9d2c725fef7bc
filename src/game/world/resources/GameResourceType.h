#pragma once

#include "game/Prelude.h"

namespace game {

/// The kinds of resource that the player gathers and pays. Saves hold the numbers, so the order never changes.
enum class GameResourceType {
    Book,
    Bean,
    Potion,
    Bone,
    Crystal,
    RatTail,
    SpiderCocoon,
    Wing,
    Armor,
    Mushroom,
    Coin,
    GolemCrystalBlue,
    GolemCrystalGreen,
    GoblinHat,
    RainbowCrystal,
    DarkKnight,
    Ectoplasm,
    Egg,
    Skull,
    Pumpkin,
    SoftGold,
    Key,
    Torch,
};

} // namespace game
