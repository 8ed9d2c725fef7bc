/*
 * Blends a node's local position, rotation and scale between two poses, each channel only when its
 * flag is set. The base class keeps the time: its `StateEntered` calls `OnStateEntered` to set the
 * start pose, and its `Update` passes the progress to `UpdateTransformation`. Apart from that, an
 * owner can record the target's parent and pose and put them back later.
 */
#include "game/core/animation/TransformScaleState.h"

namespace game {

void TransformScaleState::Describe(Fields& fields) {
    TransformBaseState::Describe(fields);
    fields.Optional("_updatePosition", UpdatePosition);
    fields.Optional("_startLocalPosition", StartLocalPosition);
    fields.Optional("_targetLocalPosition", TargetLocalPosition);
    fields.Optional("_positionCurve", PositionCurve);
    fields.Optional("_updateRotation", UpdateRotation);
    fields.Optional("_startRotation", StartRotation);
    fields.Optional("_targetRotation", TargetRotation);
    fields.Optional("_rotationCurve", RotationCurve);
    fields.Optional("_updateScale", UpdateScale);
    fields.Optional("_startScale", StartScale);
    fields.Optional("_targetScale", TargetScale);
    fields.Optional("_scaleCurve", ScaleCurve);
}

TransformScaleState TransformScaleState::CreateCopy(Node& newTarget) const {
    TransformScaleState copy;
    copy.TransformTarget = newTarget;
    copy.AnimationTimeRange = AnimationTimeRange;
    copy.Delay = Delay;
    // Assigns only the channel settings. The copy starts with no ended action, no recorded parent
    // and no progress.
    static_cast<TransformChannels&>(copy) = *this;
    return copy;
}

std::unique_ptr<TransformBaseState> TransformScaleState::CreateBaseCopy(Node& newTarget) const {
    return std::make_unique<TransformScaleState>(CreateCopy(newTarget));
}

void TransformScaleState::RecordOriginalParentData() {
    const Node& target = *TransformTarget;
    _originalParent = target.Parent();
    _localPosition = target.LocalPosition();
    _localRotation = target.LocalRotation();
    _localScale = target.LocalScale();
}

// Needs an earlier `RecordOriginalParentData`, since it writes back whatever that call stored.
void TransformScaleState::RestoreOriginalParent() const {
    Node& target = *TransformTarget;
    target.SetParent(_originalParent.Get(), Keep::LocalPose);
    target.SetLocalPosition(_localPosition);
    target.SetLocalRotation(_localRotation);
    target.SetLocalScale(_localScale);
}

void TransformScaleState::OnStateEntered() {
    // Converted once per start, so a change to the angles shows only after the next start.
    _startRotationQuaternion = Euler(StartRotation);
    _targetRotationQuaternion = Euler(TargetRotation);

    Node& target = *TransformTarget;
    // The start pose is applied at once, before `Delay` has passed, so the target waits in it.
    if (UpdatePosition) target.SetLocalPosition(StartLocalPosition);
    if (UpdateRotation) target.SetLocalRotation(_startRotationQuaternion);
    if (UpdateScale) target.SetLocalScale(StartScale);
}

void TransformScaleState::UpdateTransformation(float, float passedT) {
    Node& target = *TransformTarget;
    // Unclamped, so a curve may overshoot: from 0 to 10, a curve value of 1.2 gives 12.
    if (UpdatePosition)
        target.SetLocalPosition(
            LerpUnclamped(StartLocalPosition, TargetLocalPosition, PositionCurve.Evaluate(passedT)));
    if (UpdateRotation)
        target.SetLocalRotation(
            NlerpUnclamped(_startRotationQuaternion, _targetRotationQuaternion, RotationCurve.Evaluate(passedT)));
    if (UpdateScale) target.SetLocalScale(LerpUnclamped(StartScale, TargetScale, ScaleCurve.Evaluate(passedT)));
}

} // namespace game
