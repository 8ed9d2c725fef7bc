#pragma once

#include "engine/audio/SoundEmitter.h"
#include "game/Prelude.h"

namespace game {

/// Plays a footstep at each "Step" event of the animator on its node.
class PlayerStepSound final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Dropped when it comes too soon after the last, as it does while two walks are blended.
    void Step();

private:
    void OnFirstFrame() override;

    Ref<SoundEmitter> _stepSound;
    bool delay = false;
};

} // namespace game
