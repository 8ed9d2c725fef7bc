#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "engine/base/Math.h"

namespace engine {

/// A small convex polygon that can be cut down, in fixed storage.
class Polygon {
public:
    Polygon(std::initializer_list<Vec2> corners);
    explicit Polygon(Rect rect);

    std::span<const Vec2> Corners() const { return {corners.data(), count}; }

    /// Keeps the side on which `line.x * x + line.y * y + line.z` is not negative.
    void Cut(Vec3 line);
    void Cut(Rect window);

private:
    /// A quadrilateral gains at most one corner with each cut: by a clip, a window and a sector.
    std::array<Vec2, 16> corners;
    std::size_t count = 0;
};

} // namespace engine
