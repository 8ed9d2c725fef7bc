#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;
class TileBehaviour;

/// A one-way jump: the first time that the player steps in, they vanish and glide to a point on the ground.
class PlayerTeleport final : public Component {
public:
    /// Solids that a target can stand on: Default, Ground and Wall.
    static constexpr LayerMask GroundMask{11};
    static constexpr float GroundSearch = 10;
    static constexpr float GroundLift = 0.2f;

    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// Where the player ends up: on the ground below the target, or at the target itself over empty space.
    Vec3 TargetPoint() const;
    bool IsTeleported() const { return _teleported; }
    /// The point over which the player comes down.
    Node& Target() const { return *_targetPosition; }
    float MoveTime() const { return _moveTime; }
    /// The tile that the jump opens, if it opens one.
    TileBehaviour* TileToOpen() const { return openTile ? tileBehaviour.Get() : nullptr; }

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(Collider& other) override;

    Ref<Node> _targetPosition;
    float _moveTime = 3;
    std::vector<Ref<ParticleEffect>> _poofParticles;
    bool openTile = false;
    Ref<TileBehaviour> tileBehaviour;
    bool _teleported = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
