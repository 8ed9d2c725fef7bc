#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// The place before the wand upgrader in which its panel shows.
class WandUpgraderTrigger final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override { fields.Required("buttonPos", buttonPos); }

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;

    Ref<Node> buttonPos;
};

} // namespace game
