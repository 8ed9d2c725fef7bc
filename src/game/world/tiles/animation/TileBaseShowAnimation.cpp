/*
 * Moves a set of nodes from scattered starts to their own places, one after another, while an
 * optional parent node spins. The initialize calls collect movement states and entities, and have
 * to come before StartShowAnimation. That call orders the states by distance, turns the order into
 * delays, and enables the component. OnFrame then advances the states and the spin until the
 * states have finished, and calls back once.
 */
#include "game/world/tiles/animation/TileBaseShowAnimation.h"

#include "game/world/animation/StateGroup.h"

namespace game {

void TileBaseShowAnimation::Describe(Fields& fields) {
    fields.Optional("_spawnPriorityType", _spawnPriorityType);
    fields.Optional("_moveObjectsState", _moveObjectsState);
    fields.Optional("_spinState", _spinState);
    fields.Optional("_multiplyerFromCenterRange", _multiplyerFromCenterRange);
    fields.Optional("_addDelayPerItem", _addDelayPerItem);
    fields.Optional("_startRotationY", _startRotationY);
    fields.Optional("_targetRotationY", _targetRotationY);
    fields.Optional("_spinCurve", _spinCurve);
}

void TileBaseShowAnimation::InitializeMainShowItems(std::span<const std::vector<Ref<Node>>> objectArrays) {
    // The component stays disabled until a show starts, so it does no work per frame while idle.
    SetEnabled(false);
    for (const std::vector<Ref<Node>>& objects : objectArrays) {
        for (const Ref<Node>& object : objects) {
            TransformScaleState& state = _states.emplace_back(_moveObjectsState.CreateCopy(*object));
            // The parent is recorded before the node may be moved under the spin target, since
            // afterwards the original one could no longer be read from the node.
            state.RecordOriginalParentData();
            if (_spinState.TransformTarget) object->SetParent(_spinState.TransformTarget.Get());
            // Local positions are read after the change of parent, so they are relative to the
            // spin target where there is one. A factor of 0.5 starts an object resting at (4, 0,
            // 2) from (2, 0, 1); clamping to 1 keeps the start from lying beyond the target.
            state.StartLocalPosition = object->LocalPosition() * Clamp01(Random::Range(_multiplyerFromCenterRange));
            state.TargetLocalPosition = object->LocalPosition();
            state.StartRotation = EulerAngles(Random::Rotation());
            state.TargetRotation = EulerAngles(object->LocalRotation());
            state.TargetScale = object->LocalScale();
        }
    }
}

void TileBaseShowAnimation::InitializeEntities(std::span<const Ref<Node>> transforms) {
    for (const Ref<Node>& node : transforms) {
        if (auto* entity = node->GetComponent<Entity>()) _entities.emplace_back(entity);
    }
}

void TileBaseShowAnimation::StartShowAnimation(Callback<> onEnded, Vec3 playerPosition) {
    // A call made during a show is refused before anything is stored, so the running show keeps
    // its own callback and the new one is dropped.
    if (std::exchange(_isShowing, true)) {
        Log::Warning("Trying To Start Open Animation, But Tile Is Already Opening!");
        return;
    }
    _onEnded = std::move(onEnded);
    if (_spinState.TransformTarget) _spinState.StateEntered();

    const Vec3 center = CenterFor(playerPosition);
    const bool isFarthestFirst =
        _spawnPriorityType == SpawnPriorityType::AwayFromPlayer || _spawnPriorityType == SpawnPriorityType::OutOfCenter;
    // Distances are computed before the sort because the sort reads them, and PlayEntities
    // compares against them later.
    for (TransformScaleState& state : _states) state.CalculateDistanceToTarget(center);
    std::ranges::sort(_states, {}, &TransformScaleState::DistanceToTargetSquared);
    if (isFarthestFirst) std::ranges::reverse(_states);
    if (_spawnPriorityType == SpawnPriorityType::Random) Random::Shuffle(_states);

    // Delays follow the final order: with a step of 0.01 the first object waits 0 seconds and the
    // third 0.02.
    for (float order = 0; TransformScaleState & state : _states) state.Delay = order++ * _addDelayPerItem;
    EnterAll(_states);
    PlayEntities(center, isFarthestFirst);
    SetEnabled(true);
}

Vec3 TileBaseShowAnimation::CenterFor(Vec3 playerPosition) const {
    // Only the two orders that concern the player measure from the player; the others use the spin
    // target, or this node if there is none.
    if (_spawnPriorityType == SpawnPriorityType::NearPlayer || _spawnPriorityType == SpawnPriorityType::AwayFromPlayer)
        return playerPosition;
    return (_spinState.TransformTarget ? *_spinState.TransformTarget : GetNode()).Position();
}

void TileBaseShowAnimation::PlayEntities(Vec3 center, bool isFarthestFirst) const {
    for (const Ref<Entity>& entity : _entities) {
        const float distance = DistanceSquared(entity->GetNode().Position(), center);
        // Finds the first state in arrival order that lies at least as far out as the entity, or
        // at most as far when the farthest come first. With squared distances 1, 4 and 9 and
        // delays 0, 0.01 and 0.02, an entity at 5 takes the delay 0.02 of the state at 9.
        const auto neighbour = std::ranges::find_if(_states, [&](const TransformScaleState& state) {
            return isFarthestFirst ? state.DistanceToTargetSquared() <= distance
                                   : state.DistanceToTargetSquared() >= distance;
        });
        const bool isAmongStates = neighbour != _states.begin() && neighbour != _states.end();
        // An entity beyond the last state enters with that state; without states the delay is 0.
        const float lastDelay = _states.empty() ? 0 : _states.back().Delay;
        entity->PlaySpawnAnimation(isAmongStates ? neighbour->Delay : lastDelay);
    }
}

void TileBaseShowAnimation::OnFrame() {
    if (!_isShowing) return;
    const bool hasEnded = UpdateAll(_states);
    if (_spinState.TransformTarget) {
        _spinState.Update(Time::Delta());
        // The curve bends the spin's progress: turning from 0 to 720 with a curve value of 0.25
        // gives 180.
        const float turn = Lerp(_startRotationY, _targetRotationY, _spinCurve.Evaluate(_spinState.PassedT()));
        _spinState.TransformTarget->SetLocalRotation(Euler({0, turn, 0}));
    }
    if (!hasEnded) return;

    Log::Info("Tile Open Animation Ended!");
    _isShowing = false;
    SetEnabled(false);
    // The showing flag is cleared and the callback moved out before it is called, so the callback
    // can start a new show without having its state overwritten here.
    if (const Callback<> onEnded = std::move(_onEnded)) onEnded();
}

REGISTER_COMPONENT(TileBaseShowAnimation);
REGISTER_COMPONENT(TileTornadoShowAnimation);

} // namespace game
