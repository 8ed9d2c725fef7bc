/*
 * Turns the node by a tween built from the described angle and time, as a single turn or an
 * endless loop.
 */
#include "game/core/animation/ObjectRotateControl.h"

namespace game {

void ObjectRotateControl::Describe(Fields& fields) {
    fields.Optional("_isLoop", _isLoop);
    fields.Optional("_rotateEaseType", _rotateEaseType);
    fields.Required("_rotateValue", _rotateValue);
    fields.Required("_rotateSpeed", _rotateSpeed);
    fields.Check(_rotateSpeed > 0, "_rotateSpeed must be above 0");
}

void ObjectRotateControl::SimpleRotateObject() {
    _rotateSequence.Kill();
    // The ease is set on the turn itself, not on the sequence around it, so it shapes each turn.
    _rotateSequence = tween::Sequence(*this).Append(
        tween::LocalRotateBy(GetNode(), _rotateValue, _rotateSpeed).SetEase(_rotateEaseType));
    if (_isLoop) _rotateSequence.SetLoops(Tween::Forever);
}

REGISTER_COMPONENT(ObjectRotateControl);

} // namespace game
