/*
 * Swings two leaves open when a tile becomes Opened, either on the first frame if it already is,
 * or through a subscription to its state. Both paths end in Open, but only the subscribed one can
 * play the cue.
 */
#include "game/world/entities/DoorOpener.h"

namespace game {

void DoorOpener::Describe(Fields& fields) {
    fields.Required("rightDoor", rightDoor);
    fields.Required("leftDoor", leftDoor);
    fields.Required("rightDoorRotation", rightDoorRotation);
    fields.Required("leftDoorRotation", leftDoorRotation);
    fields.Optional("rotationTime", rotationTime);
    fields.Optional("rotationCurve", rotationCurve);
    fields.Required("lockTransform", lockTransform);
    fields.Required("tile", tile);
    fields.Optional("unlockCue", unlockCue);
}

void DoorOpener::OnFirstFrame() {
    if (tile->IsOpened()) {
        Open();
    } else {
        tile->OnStateChanged.Subscribe(*this, &DoorOpener::OnTileStateChanged);
    }
}

void DoorOpener::OnTileStateChanged(TileBehaviour& changedTile, TileState state) {
    // Other changes leave the subscription in place, so the tile may pass through other states
    // first.
    if (state != TileState::Opened) return;
    changedTile.OnStateChanged.Unsubscribe(*this);
    // A tile that is only being restored opens its door without a fanfare.
    if (changedTile.IsNewlyRecorded()) unlockCue.Play();
    Open();
}

void DoorOpener::Open() {
    lockTransform->SetActive(false);
    // Both leaves share one time and one curve, so they finish together.
    tween::LocalRotate(*rightDoor, rightDoorRotation, rotationTime).SetEase(rotationCurve);
    tween::LocalRotate(*leftDoor, leftDoorRotation, rotationTime).SetEase(rotationCurve);
}

REGISTER_COMPONENT(DoorOpener);

} // namespace game
