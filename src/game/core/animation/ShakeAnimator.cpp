/*
 * Repeats a pause followed by a shake of position and rotation together. With `autoStart`, the
 * loop follows the component being enabled and disabled; `DoFloating` can also be called directly.
 */
#include "game/core/animation/ShakeAnimator.h"

namespace game {

void ShakeAnimator::Describe(Fields& fields) {
    fields.Optional("autoStart", autoStart);
    fields.Optional("duration", duration);
    fields.Optional("strength", strength);
    fields.Optional("vibrato", vibrato);
    fields.Optional("ease", ease);
    fields.Check(duration > 0, "duration must be above 0");
}

void ShakeAnimator::DoFloating() {
    const tween::Shake shake{.strength = static_cast<float>(strength), .vibrato = vibrato};
    ShakeSequence.Kill();
    // The pause is inside the loop and comes first: with the default duration, the node rests 2
    // seconds, shakes for 0.6, and repeats every 2.6.
    ShakeSequence = tween::Sequence(*this)
                        .AppendInterval(Pause)
                        .Append(tween::ShakePosition(GetNode(), duration, shake))
                        .Join(tween::ShakeRotation(GetNode(), duration, shake))
                        .SetEase(ease)
                        .SetLoops(Tween::Forever);
}

void ShakeAnimator::OnEnabled() {
    if (autoStart) DoFloating();
}

void ShakeAnimator::OnDisabled() {
    if (autoStart) ShakeSequence.Kill();
}

REGISTER_COMPONENT(ShakeAnimator);

} // namespace game
