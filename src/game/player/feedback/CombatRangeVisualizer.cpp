/*
 * Reads its fade times before calling CombatSprite::Describe, which checks that both are above 0.
 */
#include "game/player/feedback/CombatRangeVisualizer.h"

namespace game {

void CombatRangeVisualizer::Describe(Fields& fields) {
    fields.Optional("_showAnimationTime", _fadeInTime);
    fields.Optional("_hideAnimationTime", _fadeOutTime);
    CombatSprite::Describe(fields);
}

REGISTER_COMPONENT(CombatRangeVisualizer);

} // namespace game
