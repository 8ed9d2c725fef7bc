/*
 * Declares an entrance that tracks the whole play and the start of its particles with separate
 * flags.
 */
#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/world/entities/Entity.h"

namespace game {

/// An entrance made of several states and a burst of particles.
class ItemScaleSpawnAnimation final : public Entity {
public:
    void Describe(Fields& fields) override;

    void PlaySpawnAnimation(float delay) override;
    // The index is checked: at throws std::out_of_range for a bad one.
    TransformScaleState& GetScaleAnimation(int index) { return _spawnAnimations.at(index); }

private:
    void OnFrame() override;
    void StartParticles();

    std::vector<TransformScaleState> _spawnAnimations;
    std::vector<Ref<ParticleEffect>> _spawnParticles;
    // True from PlaySpawnAnimation until the last state has ended, the delay included.
    bool _isPlaying = false;
    bool _isStarted = false;
    float _delay = 0;
    float _delayPassedTime = 0;
};

} // namespace game
