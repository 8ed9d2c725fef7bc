/*
 * Converts between points on an element's plane and screen pixels by way of clip space. Projection
 * divides by w, and the way back solves that same relation for x and y. What lies behind the
 * camera gives no result.
 */
#include "engine/canvas/Projection.h"

#include "engine/platform/Screen.h"

namespace engine {

std::optional<Vec2> ProjectPoint(const Mat4& toClip, Vec2 point) {
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    // Written as a negation so that a NaN is turned away as well.
    if (!(clip.w > 0)) return std::nullopt;
    // Maps -1 to 1 onto the screen: 0.5 on a width of 1000 is pixel 750.
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(Screen::Size());
}

std::optional<Rect> ProjectRect(const Mat4& toClip, Rect rect) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const auto pixel = ProjectPoint(toClip, rect.position + rect.size * corner);
        // One corner behind the camera leaves the whole rectangle without a result.
        if (!pixel) return std::nullopt;
        min = glm::min(min, *pixel);
        max = glm::max(max, *pixel);
    }
    return Rect{min, max - min};
}

std::optional<Vec2> UnprojectPoint(const Mat4& toClip, Vec2 pixel) {
    // The point's clip coordinates divided by its w must give the pixel: two linear equations in x and y.
    const Vec2 target = pixel / Vec2(Screen::Size()) * 2.0f - 1.0f;
    const auto column = [&](int index) { return Vec2(toClip[index]) - target * toClip[index].w; };
    const Vec2 x = column(0);
    const Vec2 y = column(1);
    const Vec2 rest = -column(3);
    const float determinant = x.x * y.y - x.y * y.x;
    // The plane is seen edge on, so no single point answers to the pixel.
    if (!std::isnormal(determinant)) return std::nullopt;

    const Vec2 point = Vec2(rest.x * y.y - rest.y * y.x, x.x * rest.y - x.y * rest.x) / determinant;
    // The equations also have solutions behind the camera; projecting the point again rejects
    // them.
    return ProjectPoint(toClip, point) ? std::optional(point) : std::nullopt;
}

float PixelsPerUnit(const Mat4& toClip, Vec2 point) {
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    if (!(clip.w > 0)) return 0;
    const Vec2 halfScreen = Vec2(Screen::Size()) * 0.5f;
    const auto step = [&](int axis) {
        return Length((Vec2(toClip[axis]) - Vec2(clip) / clip.w * toClip[axis].w) * halfScreen) / clip.w;
    };
    // The geometric mean of both axes: 4 and 9 pixels give 6.
    return std::sqrt(step(0) * step(1));
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.position, b.position);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

} // namespace engine
