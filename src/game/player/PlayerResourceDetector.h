#pragma once

#include "game/Prelude.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

/// Notices items that lie within its node's trigger.
class PlayerResourceDetector final : public Component {
public:
    bool Collect = true;
    /// Not raised for an item that is already in a whirl.
    Event<AbsorbingGameResource&> DetectedResource;

private:
    void OnTriggerEntered(Collider& other) override;
};

} // namespace game
