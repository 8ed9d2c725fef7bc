/*
 * Enters a group of scale states on demand and updates them until all have ended, then sleeps.
 */
#include "game/world/animation/ScaleAnimation.h"

#include "game/world/animation/StateGroup.h"

namespace game {

void ScaleAnimation::Describe(Fields& fields) {
    fields.Optional("_scaleAnimations", _scaleAnimations);
    CheckTargets(fields, _scaleAnimations);
}

void ScaleAnimation::PlayAnimation() {
    EnterAll(_scaleAnimations);
    _isPlaying = true;
    SetEnabled(true);
}

void ScaleAnimation::OnFrame() {
    // The flag is tested first, so no state is updated before the first play.
    _isPlaying = _isPlaying && !UpdateAll(_scaleAnimations);
    SetEnabled(_isPlaying);
}

REGISTER_COMPONENT(ScaleAnimation);

} // namespace game
