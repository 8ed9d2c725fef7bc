/*
 * Runs one of two scale states on its own node: up as an entrance, down when the guarded tile
 * changes. Run selects the state and wakes the component, and OnFrame updates it until the state's
 * ended action stops the frames or hides the node. Once _isOpened is set, no entrance can bring
 * the door back.
 */
#include "game/world/entities/Door.h"

#include "game/core/level/IGameFactory.h"
#include "game/world/tiles/TilesController.h"

namespace game {

void Door::Describe(Fields& fields) {
    _scaleUpAnimation.TransformTarget = GetNode();
    _scaleDownState.TransformTarget = GetNode();
    fields.Optional("_offsetForTile", _offsetForTile);
    fields.Required("_scaleUpAnimation", _scaleUpAnimation);
    fields.Required("_scaleDownState", _scaleDownState);
    fields.Optional("_openCue", _openCue);

    _scaleUpAnimation.SetStateEndedAction([this](TransformBaseState&) { SetEnabled(false); });
    _scaleDownState.SetStateEndedAction([this](TransformBaseState&) { GetNode().SetActive(false); });
}

void Door::PlaySpawnAnimation(float delay) {
    if (_isOpened) return;
    // The present scale is both where growing ends and where shrinking begins.
    _scaleUpAnimation.TargetScale = _scaleDownState.StartScale = GetNode().LocalScale();
    _scaleUpAnimation.Delay = delay;
    Run(_scaleUpAnimation);
}

void Door::OnWake() {
    _gameFactory->WhenInitialized(*this, &Door::WatchGuardedTile);
}

void Door::OnFrame() {
    if (_currentState) {
        _currentState->Update(Time::Delta());
    } else {
        SetEnabled(false);
    }
}

void Door::WatchGuardedTile() {
    // The offset turns with the door: unrotated at (5, 0, 5), the default (0, 0, 2) gives (5, 0,
    // 7).
    const Vec3 guardedPoint = GetNode().Position() + GetNode().Rotation() * _offsetForTile;
    TileBehaviour* tile = _gameFactory->GameController().TilesController().GetTileByPoint(guardedPoint);
    // With no tile at that point, the door watches nothing and stays.
    if (!tile) return;
    if (tile->CurrentState() == TileState::Closed) {
        // A closed tile can only become ready or opened, and the door gives way to both.
        tile->OnStateChanged.SubscribeOnce(*this, &Door::Open);
        return;
    }
    _isOpened = true;
    GetNode().SetActive(false);
}

void Door::Open() {
    _isOpened = true;
    _openCue.Play();
    Run(_scaleDownState);
}

void Door::Run(TransformScaleState& state) {
    _currentState = &state;
    state.StateEntered();
    SetEnabled(true);
}

REGISTER_COMPONENT(Door);

} // namespace game
