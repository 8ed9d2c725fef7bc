#pragma once

#include "playtest/Finger.h"

namespace playtest {

/// Steers the wizard along the navigation mesh, with the joystick.
class Walker {
public:
    enum class Progress { Walking, Arrived, Blocked };

    explicit Walker(Finger& finger) : finger(finger) {}

    /// The length of the walk to within `reach` of the point; nothing when there is no such way now.
    static std::optional<float> WayLength(Vec3 point, float reach);

    /// Sets the joystick for the next frame. It lets go unless the answer is `Walking`.
    Progress SteerToward(Vec3 point, float reach);

private:
    Finger& finger;
};

} // namespace playtest
