#pragma once

#include "engine/particles/LaserEffectBehaviour.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/Prelude.h"

namespace game {

/// A beam or a glow between a wand and its target.
class ParticlesOnTarget {
public:
    void Describe(Fields& fields);

    /// Moves the effect to the top of the scene, where the wand's swing does not turn it, and stops it.
    void Detach();
    void SetPlaying(bool value);
    void UpdateLook(Vec3 target) const;

private:
    Ref<Node> _particleTransform;
    Ref<ParticleEffect> _particles;
    /// Sits at the target and looks back, instead of the other way round.
    bool _snapToTarget = false;
    bool _updatePositionAfterStopped = false;
    Ref<Node> _origin;
    bool _updateScale = false;
    float _distanceToFullScaleZ = 4;
    float _fullScaleZ = 1;
    Ref<LineRenderer> _line;
    Ref<LaserEffectBehaviour> _laser;

    bool _isPlaying = false;
};

} // namespace game
