#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Reports the player's first entry, and then goes.
class VidovodSaveTrigger final : public ImprovedBehaviour {
public:
    Event<> OnVidovodSaved;

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(Collider& other) override;

    Ref<Collider> _collider;
};

} // namespace game
