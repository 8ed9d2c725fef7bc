/*
 * Shows or hides its own node as two tiles change state. Once the game factory is initialized,
 * WatchTiles sets the first state without a cue, and later changes go through SetShown, which
 * plays one.
 */
#include "game/world/entities/ClosedDoor.h"

#include "game/core/level/IGameFactory.h"

namespace game {

void ClosedDoor::Describe(Fields& fields) {
    fields.Optional("_closeWhenOpen", _closeWhenOpen);
    fields.Optional("_openWith", _openWith);
    fields.Optional("_changeCue", _changeCue);
}

void ClosedDoor::OnWake() {
    _gameFactory->WhenInitialized(*this, &ClosedDoor::WatchTiles);
}

void ClosedDoor::WatchTiles() {
    if (!_closeWhenOpen) {
        // Without a _closeWhenOpen tile the node stays hidden, and _openWith is not consulted.
        GetNode().SetActive(false);
        return;
    }
    if (_closeWhenOpen->CurrentState() == TileState::Closed) {
        GetNode().SetActive(false);
        _closeWhenOpen->OnStateChanged.Subscribe(*this, [this] { SetShown(true); });
    }

    if (!_openWith) return;
    if (_openWith->CurrentState() == TileState::Closed) {
        _openWith->OnStateChanged.Subscribe(*this, [this] { SetShown(false); });
    } else {
        GetNode().SetActive(false);
    }
}

void ClosedDoor::SetShown(bool value) {
    // A further state change that asks for what is already so plays no second cue.
    if (GetNode().IsActive() == value) return;
    GetNode().SetActive(value);
    _changeCue.Play();
}

REGISTER_COMPONENT(ClosedDoor);

} // namespace game
