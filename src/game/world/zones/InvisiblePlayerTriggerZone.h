#pragma once

#include "game/Prelude.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

/// A zone that shows nothing, and raises each of its events at most once, whatever its `triggerType`.
class InvisiblePlayerTriggerZone final : public PlayerTriggerZone {
public:
    void Disable() override;

private:
    bool FiresOnce() const override { return true; }
};

} // namespace game
