/*
 * Glides the camera rig after a target in the late frame, or circles a target in a routine.
 * `SetTarget` chooses a camera point, and each late frame reads its offsets and speeds until
 * another is chosen. `Describe` must come first, because it makes `_currentCameraPoint` point into
 * `cameraPoints`; adding or removing points after that could leave the pointer dangling.
 */
#include "game/player/camera/CameraController.h"

namespace game {

void CameraPoint::Describe(Fields& fields) {
    fields.Required("possitionOffset", possitionOffset);
    fields.Optional("rotationOffset", rotationOffset);
    fields.Required("pointOfView", pointOfView);
    fields.Optional("lookAt", lookAt);
    fields.Required("moveSpeed", moveSpeed);
    fields.Required("rotationSpeed", rotationSpeed);
    fields.Optional("lerpType", lerpType);
    fields.Optional("useDesiredPositionAsRotationTarget", useDesiredPositionAsRotationTarget);
}

void CameraController::Describe(Fields& fields) {
    fields.Required("cameraPoints", cameraPoints);
    fields.Required("mainCamera", mainCamera);
    fields.Optional("metaOffsetZMultiplier", metaOffsetZMultiplier);
    fields.Optional("rotateSpeed", rotateSpeed);
    fields.Check(!cameraPoints.empty(), "the rig needs a camera point");
    _currentCameraPoint = &cameraPoints.front();
}

void CameraController::SetTarget(Node& target, PointOfView pointOfView, bool jumpImmediate) {
    _target = target;
    const auto point = std::ranges::find(cameraPoints, pointOfView, &CameraPoint::pointOfView);
    if (point != cameraPoints.end()) _currentCameraPoint = &*point;
    // Drops the pull-back that a jump would add. `_offsetMultiplier` is kept, and the default view
    // goes on using it.
    _metaOffset = {};
    if (jumpImmediate) ResetPosition();
}

void CameraController::ResetPosition() {
    // Comes before the target test, so an orbit ends even when there is no target to jump to.
    StopRoutines();
    if (!_target) return;
    const Vec3 position = _target->Position() + _currentCameraPoint->possitionOffset + _metaOffset;
    GetNode().SetPosition(position);
    GetNode().SetRotation(LookRotation(_target->Position() - position) * Euler(_currentCameraPoint->rotationOffset));
}

void CameraController::ChangePositionOffset(float multiplier) {
    _offsetMultiplier = multiplier;
    // Taken along the rig's present view: a multiplier of 2 with the default step of 0.25 moves it
    // back by 0.5.
    _metaOffset = PullBack();
}

void CameraController::SetCameraData(Vec3 positionOffset, Vec3 rotationOffset, float metaOffsetZ) {
    // If the first point is the current one, the next late frame already uses the new values.
    cameraPoints.front().possitionOffset = positionOffset;
    cameraPoints.front().rotationOffset = rotationOffset;
    metaOffsetZMultiplier = metaOffsetZ;
}

void CameraController::OnLateFrame() {
    if (!_onInit || !_target) return;
    const CameraPoint& point = *_currentCameraPoint;
    Node& rig = GetNode();

    Vec3 desired = _target->Position() + point.possitionOffset;
    if (point.pointOfView == PointOfView::PlayerDefault) desired += PullBack();
    // Closes a share of the gap: a speed of 5 in a frame of 0.02 seconds covers a tenth of it, so
    // the rig slows down as it arrives.
    rig.SetPosition(Lerp(rig.Position(), desired, Time::Delta() * point.moveSpeed));

    // Looking from the destination keeps the angle from swinging while the rig is still on its
    // way.
    const Vec3 lookOrigin = point.useDesiredPositionAsRotationTarget ? desired : rig.Position();
    const Quat look = point.lookAt ? LookRotation(_target->Position() - lookOrigin) : Quat();
    const auto blend = point.lerpType == LerpType::Slerp ? Slerp : Nlerp;
    rig.SetRotation(blend(rig.Rotation(), look * Euler(point.rotationOffset), Time::Delta() * point.rotationSpeed));
}

// Following should be off meanwhile, since the late frame would otherwise move the rig as well.
Task<> CameraController::Orbit(Ref<Node> target) {
    Node& rig = GetNode();
    const Quat start = rig.Rotation();
    for (float progress = 0; progress < 1 && target;) {
        progress += Time::Delta();
        // The first second turns the rig towards the target. Squaring makes it start gently: after
        // half a second a quarter of the turn is done.
        rig.SetRotation(Nlerp(start, LookRotation(target->Position() - rig.Position()), progress * progress));
        co_await NextFrame();
    }
    while (target) {
        const Vec3 center = target->Position();
        // Rotating the offset about the vertical keeps distance and height. At 10 degrees a second
        // a full circle takes 36 seconds.
        rig.SetPosition(center + AngleAxis(rotateSpeed * Time::Delta(), axis::Up) * (rig.Position() - center));
        rig.LookAt(center);
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(CameraController);

} // namespace game
