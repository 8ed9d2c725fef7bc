#pragma once

#include "engine/physics/CharacterMover.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// Walks the player and turns their figure; the root node itself never turns. Disabling it takes control away.
class PlayerMovement final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory);

    /// Puts the player at the spawn position, with the camera on them.
    void Init();

    /// Adds to this frame's input.
    void SetMoveDirection(Vec3 direction);
    void ResetMoveDirection();
    /// In combat the figure faces the combat point instead of the way it walks.
    void SetInCombat(bool value) { _inCombat = value; }
    void SetCombatRotation(Vec3 position);
    void SetRotation(Quat rotation);

    /// The floor under the respawn point of the tile visited last; failing that, where the player is.
    Vec3 GetSpawnPosition() const;
    void TeleportToLastSavedTile() { GetNode().SetPosition(GetSpawnPosition()); }

    /// The last frame's velocity.
    Vec3 MoveDelta() const { return _moveDelta; }
    /// The speed at full push, as of the last frame that moved.
    float LastFrameSpeed() const { return _lastFrameSpeed; }
    Node& RotationMesh() const { return *_rotationMesh; }

    Event<PlayerMovement&> BecameEnabled;
    Event<PlayerMovement&> BecameDisabled;

private:
    void OnEnabled() override { BecameEnabled.Raise(*this); }
    void OnDisabled() override;
    void OnFrame() override;
    void Walk(Vec3 input);
    void Turn();

    float _forwardMoveSpeed = 6;
    float _backwardMoveSpeed = 4;
    float _rotateSpeed = 1;
    Ref<Node> _rotationMesh;
    float _moveThreshold = 0.1f;
    float _minMagnitude = 0.15f;
    float _gravity = 0;
    bool _fixedY = true;
    LayerMask floorLayerMask;

    Ref<CharacterMover> _mover;
    bool _inCombat = false;
    float _lastFrameSpeed = 0;
    Vec3 _moveDirection;
    Vec3 _moveDelta;
    Quat _targetRotation;
    Quat _combatRotation;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
