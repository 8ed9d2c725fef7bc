#pragma once

#include "game/Prelude.h"

namespace game {

/// The flash where a spell is cast.
enum class SpellSpawnType { Fire, IceExplosiveSpawn, DarkWizardSpell, RatSpell, Lightning, PoissonArrow };

/// The burst where a spell ends. The names are also the labels of its sound.
enum class SpellHitType { Fire, FireExplosiveHit, DarkWizardHit, RatHit, Lightning, IceExplosiveHit, Poison };

} // namespace game
