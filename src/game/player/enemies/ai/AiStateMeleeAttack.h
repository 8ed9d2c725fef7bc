#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/player/enemies/ai/AiStateAttack.h"

namespace game {

/// A blow at everything within an arc ahead.
class AiStateMeleeAttack final : public AiStateAttack {
public:
    void Describe(Fields& fields);
    void Exit() override;

    /// `angleRange` is in degrees to either side.
    void SetReach(float distance, float angleRange);

private:
    void StartSwing() override;
    void Strike() override;
    void SetTrailEmitting(bool value) const;

    int _damage = 10;
    LayerMask _targetLayer;
    Ref<ParticleEffect> _hitedTargetParticles;
    Ref<ParticleEffect> traiParticles;
    Ref<TrailRenderer> _trail;

    float _attackDistance = 0;
    float _attackAngleRange = 0;
};

} // namespace game
