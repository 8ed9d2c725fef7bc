/*
 * Moves the node's local height from `pointA` to `pointB` and back without end. With `autoStart`,
 * enabling starts the tween and disabling kills it; otherwise it runs when `DoFloating` is called.
 */
#include "game/core/animation/FloatingAnimator.h"

namespace game {

void FloatingAnimator::Describe(Fields& fields) {
    fields.Optional("autoStart", autoStart);
    fields.Optional("duration", duration);
    fields.Optional("pointA", pointA);
    fields.Optional("pointB", pointB);
    fields.Optional("ease", ease);
    fields.Check(duration > 0, "duration must be above 0");
}

void FloatingAnimator::DoFloating() {
    // Without this, a second call would leave two tweens writing the same height.
    FloatingSequence.Kill();
    FloatingSequence = tween::Sequence(*this)
                           .Append(tween::LocalMoveY(GetNode(), pointB, duration).From(pointA))
                           .Append(tween::LocalMoveY(GetNode(), pointA, duration))
                           .SetEase(ease)
                           .SetLoops(Tween::Forever)
                           .SetUnscaled();
}

void FloatingAnimator::OnEnabled() {
    if (autoStart) DoFloating();
}

void FloatingAnimator::OnDisabled() {
    // Without `autoStart`, a sequence that a caller began is left alone here.
    if (autoStart) FloatingSequence.Kill();
}

REGISTER_COMPONENT(FloatingAnimator);

} // namespace game
