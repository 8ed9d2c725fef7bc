#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/world/entities/EffectCue.h"
#include "game/world/entities/Entity.h"

namespace game {

class IGameFactory;

/// Stands in front of a closed tile, and shrinks away once that tile is ready to open, or opens.
class Door final : public Entity {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    void PlaySpawnAnimation(float delay) override;

private:
    void OnWake() override;
    void OnFrame() override;
    void WatchGuardedTile();
    void Open();
    void Run(TransformScaleState& state);

    /// From the door to a point on the tile that it guards.
    Vec3 _offsetForTile{0, 0, 2};
    TransformScaleState _scaleUpAnimation;
    TransformScaleState _scaleDownState;
    EffectCue _openCue;

    TransformScaleState* _currentState = nullptr;
    bool _isOpened = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
