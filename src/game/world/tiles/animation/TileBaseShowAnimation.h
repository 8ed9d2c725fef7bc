#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/world/entities/Entity.h"

namespace game {

enum class SpawnPriorityType { NearPlayer, AwayFromPlayer, FromCenter, OutOfCenter, Random };

/// Another way for a set of objects to arrive: one after the other they tumble into their places, under a node that
/// may spin meanwhile. Opening a tile does not use it.
class TileBaseShowAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    void InitializeMainShowItems(std::span<const std::vector<Ref<Node>>> objectArrays);
    /// Takes the `Entity` components of these nodes, which make their entrance in step with the objects near them.
    void InitializeEntities(std::span<const Ref<Node>> transforms);
    void StartShowAnimation(Callback<> onEnded, Vec3 playerPosition);

private:
    void OnFrame() override;
    Vec3 CenterFor(Vec3 playerPosition) const;
    void PlayEntities(Vec3 center, bool isFarthestFirst) const;

    SpawnPriorityType _spawnPriorityType = SpawnPriorityType::NearPlayer;
    TransformScaleState _moveObjectsState;
    TransformScaleState _spinState;
    Vec2 _multiplyerFromCenterRange{1};
    float _addDelayPerItem = 0.01f;
    float _startRotationY = 0;
    float _targetRotationY = 0;
    Curve _spinCurve;

    std::vector<TransformScaleState> _states;
    std::vector<Ref<Entity>> _entities;
    bool _isShowing = false;
    Callback<> _onEnded;
};

/// The whirling kind: its content gives the spin a target and several turns.
class TileTornadoShowAnimation final : public TileBaseShowAnimation {};

} // namespace game
