#pragma once

#include <optional>

#include "engine/base/Math.h"

/// Between an element's own plane and screen pixels, given the matrix from that plane to clip space.
namespace engine {

/// Nothing for a point behind the camera.
std::optional<Vec2> ProjectPoint(const Mat4& toClip, Vec2 point);
/// The pixels that a rectangle spans.
std::optional<Rect> ProjectRect(const Mat4& toClip, Rect rect);
/// The point of the plane that shows at this pixel.
std::optional<Vec2> UnprojectPoint(const Mat4& toClip, Vec2 pixel);
/// How many pixels one unit covers around this point; 0 where it does not show.
float PixelsPerUnit(const Mat4& toClip, Vec2 point);

/// Of no size where the two do not overlap.
Rect Intersection(Rect a, Rect b);
inline bool HasArea(Rect rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}

} // namespace engine
