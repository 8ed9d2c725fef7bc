/*
 * Declares an entity that scales in through a single state.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/world/entities/Entity.h"

namespace game {

/// An entrance made of one state.
class SimpleEntitySpawnAnimation final : public Entity {
public:
    void Describe(Fields& fields) override;

    void PlaySpawnAnimation(float delay) override;

private:
    void OnFrame() override;

    // When false, the state's own TargetScale is kept.
    bool _useStartScaleAsTarget = true;
    TransformScaleState _spawnAnimation;
    // Also guards the target scale against being read in mid-play.
    bool _isPlaying = false;
};

} // namespace game
