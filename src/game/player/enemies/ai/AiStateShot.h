#pragma once

#include "game/player/enemies/ai/AiStateAttack.h"
#include "game/player/spells/SpellEffectTypes.h"
#include "game/player/spells/SpellProjectileType.h"

namespace game {

/// An attack that launches a projectile. It aims at a node ahead of the enemy, not at the player, so that it flies
/// along the lane that was shown.
class AiStateShot : public AiStateAttack {
public:
    void Describe(Fields& fields);
    void Exit() override;

private:
    virtual bool LocksOnTarget() const { return false; }
    void StartSwing() override;
    void Strike() override;

    SpellSpawnType _spellSpawnParticleType = SpellSpawnType::Fire;
    SpellProjectileType _projectileType = SpellProjectileType::Fire;
    Ref<Node> _shootPoint;
    Ref<Node> _fakeTarget;
};

} // namespace game
