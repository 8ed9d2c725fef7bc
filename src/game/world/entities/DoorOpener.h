#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/world/entities/EffectCue.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

/// A double door that drops its lock and swings open when a tile opens.
class DoorOpener final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnTileStateChanged(TileBehaviour& changedTile, TileState state);
    void Open();

    Ref<Node> rightDoor;
    Ref<Node> leftDoor;
    /// Local Euler angles of the open leaves.
    Vec3 rightDoorRotation;
    Vec3 leftDoorRotation;
    float rotationTime = 1;
    Curve rotationCurve;
    Ref<Node> lockTransform;
    Ref<TileBehaviour> tile;
    EffectCue unlockCue;
};

} // namespace game
