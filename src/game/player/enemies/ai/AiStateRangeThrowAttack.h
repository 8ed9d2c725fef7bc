/*
 * Makes homing a setting: LocksOnTarget returns the flag, which AiStateShot::Strike passes on when
 * it launches the projectile.
 */
#pragma once

#include "game/player/enemies/ai/AiStateShot.h"

namespace game {

/// A throw, whose missile may home.
class AiStateRangeThrowAttack final : public AiStateShot {
public:
    void Describe(Fields& fields) {
        AiStateShot::Describe(fields);
        fields.Optional("_lockOnTarget", _lockOnTarget);
    }

private:
    bool LocksOnTarget() const override { return _lockOnTarget; }

    bool _lockOnTarget = false;
};

} // namespace game
