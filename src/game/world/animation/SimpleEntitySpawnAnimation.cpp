/*
 * Plays one scale state as an entrance. PlaySpawnAnimation gives it the delay and enters it, and
 * OnFrame updates it until it has ended, then puts the component to sleep.
 */
#include "game/world/animation/SimpleEntitySpawnAnimation.h"

#include "game/world/animation/StateGroup.h"

namespace game {

void SimpleEntitySpawnAnimation::Describe(Fields& fields) {
    fields.Optional("_useStartScaleAsTarget", _useStartScaleAsTarget);
    fields.Required("_spawnAnimation", _spawnAnimation);
    CheckTargets(fields, {&_spawnAnimation, 1});
}

void SimpleEntitySpawnAnimation::PlaySpawnAnimation(float delay) {
    // In the middle of an earlier play the node is not at its full size.
    if (_useStartScaleAsTarget && !_isPlaying)
        _spawnAnimation.TargetScale = _spawnAnimation.TransformTarget->LocalScale();
    _spawnAnimation.Delay = delay;
    _spawnAnimation.StateEntered();
    _isPlaying = true;
    SetEnabled(true);
}

void SimpleEntitySpawnAnimation::OnFrame() {
    // The lone state is passed as a span of length 1, so the shared group helper serves here too.
    _isPlaying = _isPlaying && !UpdateAll({&_spawnAnimation, 1});
    SetEnabled(_isPlaying);
}

REGISTER_COMPONENT(SimpleEntitySpawnAnimation);

} // namespace game
