/*
 * Picks cameras by priority and converts between the world and the picture. HalfExtent holds the
 * lens geometry for both projections, and the point conversions as well as MakeView build on it,
 * so that picking, culling and drawing agree. The conversions and Sees measure against the current
 * screen size, while MakeView takes the size of any picture.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {
int PriorityOf(const Ref<Camera>& camera) {
    return camera->priority;
}
} // namespace

Camera* Camera::Main() {
    const auto& cameras = Roster<Camera>::Running();
    // Among equal priorities both this search and the one in Shown take the earliest in the
    // roster, so a lone camera is main and shown at once.
    return cameras.empty() ? nullptr : std::ranges::min_element(cameras, {}, PriorityOf)->Get();
}

Camera* Camera::Shown() {
    const auto& cameras = Roster<Camera>::Running();
    return cameras.empty() ? nullptr : std::ranges::max_element(cameras, {}, PriorityOf)->Get();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("orthographic", orthographic);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("nearClip", nearClip);
    fields.Optional("farClip", farClip);
    fields.Optional("layers", layers);
    fields.Optional("priority", priority);
    fields.Optional("background", background);
    fields.Optional("fog", fog);
    fields.Optional("shadows", shadows);
    fields.Check(fieldOfView > 0 && fieldOfView < 180, "fieldOfView must lie between 0 and 180");
    fields.Check(orthographicSize > 0, "orthographicSize must be above 0");
    fields.Check(nearClip > 0 && nearClip < farClip, "nearClip must lie between 0 and farClip");
}

Vec2 Camera::HalfExtent(float distance, Vec2 size) const {
    // With a field of view of 50 at distance 10, half the height is 10 * tan(25°), about 4.66. An
    // orthographic camera ignores the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * DegreesToRadians);
    return {halfHeight * size.x / size.y, halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // Undoes the node's position, then its rotation. Its scale plays no part here, nor in
    // MakeView.
    const Vec3 seen = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the lens has no image; it is put far out, so that the result stays a number.
    const float distance = std::abs(seen.z) < MinDirectionLength ? MinDirectionLength : seen.z;
    // The division gives -1 to 1 across the picture, which is then moved to 0 to 1. The z returned
    // is the true one, not the replacement used for dividing.
    return {Vec2(seen) / HalfExtent(distance, Screen::Size()) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Reverses WorldToViewport step by step, so z must be the distance ahead at which the point is
    // wanted.
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z, Screen::Size()), point.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

bool Camera::Sees(const Bounds& box) const {
    return MakeView(Screen::Size()).frustum.Intersects(box);
}

View Camera::MakeView(IVec2 size) const {
    const Node& eye = GetNode();
    // The frustum functions take their sides at the near plane, hence the extent at nearClip.
    const Vec2 half = HalfExtent(nearClip, size);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // The view matrix takes p to toEye * (p - position), so the position has to be turned by toEye
    // as well.
    const Quat toEye = Inverse(eye.Rotation());
    Mat4 viewProjection = projection * Compose(toEye * -eye.Position(), toEye, Vec3(1));
    return {.viewProjection = viewProjection,
            .frustum = Frustum(viewProjection),
            .position = eye.Position(),
            .right = eye.Right(),
            .up = eye.Up(),
            .forward = eye.Forward(),
            .orthographic = orthographic,
            .layers = layers,
            .size = size};
}

} // namespace engine
