#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformBaseState.h"

namespace game {

/// The settings of a `TransformScaleState`: for each channel, whether it moves, between what, and along which curve.
struct TransformChannels {
    bool UpdatePosition = false;
    Vec3 StartLocalPosition;
    Vec3 TargetLocalPosition;
    Curve PositionCurve;

    bool UpdateRotation = false;
    /// Euler angles.
    Vec3 StartRotation;
    Vec3 TargetRotation;
    Curve RotationCurve;

    bool UpdateScale = false;
    Vec3 StartScale{0.001f};
    Vec3 TargetScale{1};
    Curve ScaleCurve;
};

/// Moves, turns and scales a node from one local pose to another.
class TransformScaleState final : public TransformBaseState, public TransformChannels {
public:
    void Describe(Fields& fields) override;

    /// A fresh state with the same settings.
    TransformScaleState CreateCopy(Node& newTarget) const;
    std::unique_ptr<TransformBaseState> CreateBaseCopy(Node& newTarget) const override;

    void SetTargetObjectActive(bool value) const { TransformTarget->SetActive(value); }

    /// Remembers the target's parent and local pose, for an owner that animates it under another node.
    void RecordOriginalParentData();
    void RestoreOriginalParent() const;

private:
    void OnStateEntered() override;
    void UpdateTransformation(float deltaTime, float passedT) override;

    Ref<Node> _originalParent;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    Quat _startRotationQuaternion;
    Quat _targetRotationQuaternion;
};

} // namespace game
