#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/world/entities/Entity.h"

namespace game {

/// Bobs in the air above the place where it was put.
class FloatingItem final : public Entity {
public:
    void Describe(Fields& fields) override;

    void PlaySpawnAnimation(float delay) override;
    /// Leaves the item to whoever moves it from now on.
    void Disable();

private:
    void OnFirstFrame() override { SetUp(); }
    void OnFrame() override;
    void SetUp();
    void Float();

    Curve _floatCurve;
    Vec2 _floatTimeRange{3, 5};
    Vec2 _maxHeightRange{0.5f, 1};
    float _spawnTime = 0.5f;
    bool _randomizeT = false;

    float _maxHeight = 0;
    float _animationTime = 0;
    Vec3 _startPosition;
    float _passedT = 0;
    TransformScaleState _spawnState;
    bool _initialized = false;
    bool _animating = false;
};

} // namespace game
