#pragma once

#include "engine/animation/AimConstraint.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/player/combat/CombatTarget.h"

namespace game {

/// Makes a figure reel away from each hit and spring back, by moving what one of its bones aims at.
class SkeletonBender final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnGetHit(CombatTarget& target, int damage, Vec3 origin);

    /// The frame in which a hit comes from the front, the back or a side.
    Ref<Node> _pointTransformationTransform;
    Ref<Node> _bendTarget;
    Ref<AimConstraint> _constrain;
    Ref<CombatTarget> _combatTarget;
    // Where the bone aims when it reels backward, forward and to each side.
    Ref<Node> _upBend;
    Ref<Node> _downBend;
    Ref<Node> _rightBend;
    Ref<Node> _leftBend;
    float _bendSpeed = 0;
    float _returnMultiplyer = -0.5f;
    Ref<ParticleEffect> _hitParticles;
    float _minTimeToUpdate = 0.1f;

    float multiplyer = -1;
    /// Since the last bend began.
    float _passedTime = 0;
};

} // namespace game
