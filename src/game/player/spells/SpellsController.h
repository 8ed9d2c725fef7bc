#pragma once

#include "game/Prelude.h"
#include "game/player/spells/ParticlesPool.h"
#include "game/player/spells/SpellsPool.h"

namespace game {

/// The level's pools of projectiles, and of the flashes at both ends of their flight. Wands and enemies cast through
/// it. A type that has no pool plays and launches nothing.
class SpellsController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();

    void PlaySpellSpawn(SpellSpawnType spawnType, Vec3 position, Quat rotation);
    void LaunchSpell(SpellProjectileType spellType, Vec3 position, Node& target, bool lockOnTarget, Vec3 offset,
                     bool ignorePlayer);
    void PlaySpellsHit(SpellHitType hitType, Vec3 position, Quat rotation);

    const std::vector<SpellSpawnPool>& SpawnPools() const { return _spellSpawns; }
    const std::vector<SpellsPool>& SpellPools() const { return _spells; }
    const std::vector<SpellHitsPool>& HitPools() const { return _spellHits; }

private:
    std::vector<SpellSpawnPool> _spellSpawns;
    std::vector<SpellsPool> _spells;
    std::vector<SpellHitsPool> _spellHits;
    Asset<Sound> SpellShot;
    Asset<Sound> SpellHit;
};

} // namespace game
