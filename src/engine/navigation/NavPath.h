#pragma once

#include <array>
#include <span>

#include "engine/base/Math.h"

namespace engine {

/// The corners of a walk, from its start to its end. Keep one and reuse it for every query.
class NavPath {
public:
    static constexpr int MaxCorners = 128;

    std::span<const Vec3> Corners() const { return std::span(corners).first(count); }
    /// False when the way is blocked, and the walk ends as near to its goal as it can.
    bool IsComplete() const { return complete; }

private:
    friend class Navigation;

    std::array<Vec3, MaxCorners> corners;
    int count = 0;
    bool complete = false;
};

} // namespace engine
