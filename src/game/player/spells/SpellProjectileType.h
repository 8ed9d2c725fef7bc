#pragma once

#include "game/Prelude.h"

namespace game {

/// The spells that the player and the enemies cast. Saves hold the numbers, so the order never changes.
enum class SpellProjectileType {
    Fire,
    ResourceTornado,
    CrystalLaser,
    PigLaser,
    IceExplosive,
    DarkWizardProjectile,
    RatProjectile,
    GolemLaser,
    GoblinCoin,
    Lightning,
    PoissonArrow,
    VovazavovEnemyLaser,
};

} // namespace game
