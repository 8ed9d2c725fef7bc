#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

enum class PointOfView {
    PlayerDefault,
    LookOnTarget,
    SlowToPlayerDefault,
    ZoomHard,
    SlowToPlayerNotFar,
    LookOnTargetSlow,
    NoRotation,
    NoRotationFar
};

enum class LerpType { Slerp, Lerp };

/// How the rig follows its target from one point of view.
struct CameraPoint {
    void Describe(Fields& fields);

    Vec3 possitionOffset;
    /// Euler angles: on top of looking at the target, or without `lookAt` the whole rotation.
    Vec3 rotationOffset;
    PointOfView pointOfView = PointOfView::PlayerDefault;
    bool lookAt = false;
    /// The share of what is left that a second closes.
    float moveSpeed = 0;
    float rotationSpeed = 0;
    LerpType lerpType = LerpType::Slerp;
    /// Looks as if it had already arrived.
    bool useDesiredPositionAsRotationTarget = false;
};

/// The level's camera rig, which glides after a target once everything has moved.
class CameraController final : public Component {
public:
    void Describe(Fields& fields) override;

    Camera& MainCamera() const { return *mainCamera; }

    /// The rig follows from here on.
    void Initialize() { _onInit = true; }
    /// Off, the rig stays wherever it is put, until it is switched on again.
    void SetFollowing(bool value) { _onInit = value; }
    bool IsFollowing() const { return _onInit; }
    /// A point of view that the rig lacks leaves it on the one it had.
    void SetTarget(Node& target, PointOfView pointOfView, bool jumpImmediate);
    /// Ends an orbit and places the rig at once.
    void ResetPosition();
    /// Pulls the camera back by so many steps.
    void ChangePositionOffset(float multiplier);
    /// Changes the first camera point, and the length of a step back.
    void SetCameraData(Vec3 positionOffset, Vec3 rotationOffset, float metaOffsetZ);
    void RotateAroundTarget(Node& target) { StartRoutine(Orbit(target)); }

private:
    /// Ahead of whatever turns to the camera in the late frame.
    int ExecutionOrder() const override { return -100; }
    void OnLateFrame() override;
    Task<> Orbit(Ref<Node> target);
    Vec3 PullBack() const { return -GetNode().Forward() * (_offsetMultiplier * metaOffsetZMultiplier); }

    std::vector<CameraPoint> cameraPoints;
    Ref<Camera> mainCamera;
    float metaOffsetZMultiplier = 0.25f;
    /// Of the orbit, in degrees a second.
    float rotateSpeed = 10;

    float _offsetMultiplier = 0;
    Ref<Node> _target;
    const CameraPoint* _currentCameraPoint = nullptr;
    Vec3 _metaOffset;
    bool _onInit = false;
};

} // namespace game
