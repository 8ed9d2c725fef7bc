#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Wobbles as if something inside wanted out.
class EggEffects final : public ImprovedBehaviour {
private:
    void OnFirstFrame() override { StartRoutine(Wobble()); }
    Task<> Wobble();
    void Punch(Vec3 punch) const;
};

} // namespace game
