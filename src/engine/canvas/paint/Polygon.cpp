/*
 * Cuts a convex polygon by one line at a time, keeping the corners in order and adding new ones
 * where an edge crosses the line.
 */
#include "engine/canvas/paint/Polygon.h"

namespace engine {

Polygon::Polygon(std::initializer_list<Vec2> list) {
    for (const Vec2& corner : list) corners.at(count++) = corner;
}

Polygon::Polygon(Rect rect)
    : Polygon{rect.position, {rect.Max().x, rect.position.y}, rect.Max(), {rect.position.x, rect.Max().y}} {}

void Polygon::Cut(Vec3 line) {
    const auto side = [line](Vec2 point) { return Dot(line, Vec3(point, 1)); };
    if (std::ranges::all_of(Corners(), [&](Vec2 corner) { return side(corner) >= 0; })) return;

    const Polygon whole = *this;
    count = 0;
    // One step may add two corners, so room for both is required before it.
    for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
        const Vec2 from = whole.corners[i];
        const Vec2 to = whole.corners[(i + 1) % whole.count];
        if (side(from) >= 0) corners[count++] = from;
        // With sides of 3 and -1 the crossing lies at 3 / (3 - -1) = 0.75 of the way.
        if ((side(from) >= 0) != (side(to) >= 0))
            corners[count++] = Lerp(from, to, side(from) / (side(from) - side(to)));
    }
}

void Polygon::Cut(Rect window) {
    Cut(Vec3(1, 0, -window.position.x));
    Cut(Vec3(0, 1, -window.position.y));
    Cut(Vec3(-1, 0, window.Max().x));
    Cut(Vec3(0, -1, window.Max().y));
}

} // namespace engine
