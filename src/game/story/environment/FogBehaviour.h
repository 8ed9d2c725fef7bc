#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/Prelude.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

class IGameFactory;
class TileBehaviour;

/// A fog that bars the way until the player clears it with "Cleandro!".
class FogBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    PlayerTriggerZone& Zone() const { return *playerTriggerZone; }

private:
    void OnFirstFrame() override;
    Task<> Clear();

    Ref<ParticleEffect> fogParticle;
    Ref<Collider> blockMoveCollider;
    Ref<PlayerTriggerZone> playerTriggerZone;

    bool _isClearing = false;
    IGameFactory* _gameFactory = nullptr;
};

/// An island that carries the player up to the next, at "Elevatorio!".
class FloatingIsland final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    PlayerTriggerZone& Zone() const { return *playerTriggerZone; }
    /// Where the island comes to rest, with the player on it.
    Node& Target() const { return *targetTransform; }
    /// Null when the island leaves nothing behind.
    TileBehaviour* FarSide() const { return farSideTile.Get(); }

private:
    void OnFirstFrame() override;
    Task<> Rise();

    Ref<Collider> exitCollider;
    Ref<PlayerTriggerZone> playerTriggerZone;
    Ref<Node> targetTransform;
    Ref<ParticleEffect> endParticleSystem;
    Ref<class PathHintBehaviour> pathHintBehaviour;
    /// The tile at the top, where a death now brings the player back.
    Ref<class TileBehaviour> farSideTile;

    bool _isRising = false;
    IGameFactory* _gameFactory = nullptr;
};

/// A wall of light that rises behind the player whenever they step past it.
class MagicBarrierBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    PlayerTriggerZone& Zone() const { return *playerTriggerZone; }
    /// Null when the wall leaves nothing behind.
    TileBehaviour* FarSide() const { return farSideTile.Get(); }

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void Raise();

    Ref<Node> wallTransform;
    Ref<PlayerTriggerZone> playerTriggerZone;
    Ref<Node> blockCollider;
    /// The tile beyond the wall, where a death now brings the player back.
    Ref<class TileBehaviour> farSideTile;

    IGameFactory* _gameFactory = nullptr;
};

/// A crystal that bobs in the air, never quite the same way twice.
class FloatingCrystal final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float duration = 1;
    float maxRandomY = 0.3f;
    float minRandomY = 0.1f;
    Ease ease = Ease::Linear;
    Tween _floatingSequence;
};

} // namespace game
