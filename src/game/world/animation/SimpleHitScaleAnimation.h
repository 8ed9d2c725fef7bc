#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/player/combat/CombatTarget.h"

namespace game {

/// Squashes a target, with a puff of particles, whenever it is hit.
class SimpleHitScaleAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnHit();

    Ref<CombatTarget> _combatTarget;
    TransformScaleState _impactAnimation;
    std::vector<Ref<ParticleEffect>> _hitParticles;
};

} // namespace game
