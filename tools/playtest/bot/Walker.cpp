/*
 * Steers toward a point by asking the navigation mesh for a fresh path at each call, so no route
 * is kept between frames. The length query and the steering share one test of whether a way
 * exists. Distances to the goal are measured on the ground, ignoring height.
 */
#include "playtest/bot/Walker.h"

#include "engine/navigation/Navigation.h"
#include "game/player/camera/CameraController.h"
#include "playtest/Level.h"

namespace playtest {

namespace {

/// A corner this near counts as passed. It is more than a frame's step, or the wizard would dance round it.
constexpr float CornerReach = 0.3f;

float GroundDistance(Vec3 a, Vec3 b) {
    return Length(Flattened(a - b));
}

// A path that ends further than `reach` from the point is refused, even though the search itself
// succeeded.
bool FindWay(Vec3 point, float reach, NavPath& path) {
    return Navigation::FindPath(Player().Position(), point, path) &&
           GroundDistance(path.Corners().back(), point) <= reach;
}

} // namespace

std::optional<float> Walker::WayLength(Vec3 point, float reach) {
    NavPath path;
    if (!FindWay(point, reach, path)) return std::nullopt;
    float length = 0;
    for (std::size_t i = 1; i < path.Corners().size(); ++i)
        length += Distance(path.Corners()[i - 1], path.Corners()[i]);
    return length;
}

Walker::Progress Walker::SteerToward(Vec3 point, float reach) {
    const Vec3 position = Player().Position();
    const bool hasArrived = GroundDistance(position, point) <= reach;
    NavPath path;
    if (hasArrived || !FindWay(point, reach, path)) {
        finger.Lift();
        return hasArrived ? Progress::Arrived : Progress::Blocked;
    }

    const auto corners = path.Corners();
    // The path's first corner is skipped. If the others are all within 0.3, the wizard heads for
    // the point itself.
    const auto next = std::find_if(corners.begin() + 1, corners.end(),
                                   [position](Vec3 corner) { return GroundDistance(corner, position) > CornerReach; });
    const Vec3 heading = Normalized(Flattened((next == corners.end() ? point : *next) - position));
    const float cameraYaw = EulerAngles(BuiltLevel()->CameraController().MainCamera().GetNode().Rotation()).y;
    // Takes the camera's yaw out of the world heading; at yaw 0, world x and z go to the stick
    // unchanged.
    const Vec3 onScreen = AngleAxis(-cameraYaw, axis::Up) * heading;
    finger.HoldStick({onScreen.x, onScreen.z});
    return Progress::Walking;
}

} // namespace playtest
