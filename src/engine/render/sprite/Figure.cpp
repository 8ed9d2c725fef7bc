/*
 * Reads one flat shape from content and paints it by signed distance. `Describe` turns stars and
 * arcs into the point list that polygons and lines use, so `DistanceTo` has three cases: ellipse,
 * box and points. `PaintCopy` maps each pixel back into the figure's own space and turns the
 * distance there into coverage. It relies on the point count that `Describe` checks.
 */
#include "engine/render/sprite/Figure.h"

namespace engine {

namespace {

constexpr int ArcSteps = 24;

/// Clockwise.
Vec2 Turned(Vec2 point, float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians);
    const float cosine = std::cos(degrees * DegreesToRadians);
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

} // namespace

void Figure::Describe(Fields& fields) {
    std::optional<Vec3> star;
    std::optional<Vec3> arc;
    fields.Optional("circle", circle);
    fields.Optional("box", box);
    fields.Optional("polygon", points);
    fields.Optional("line", points);
    fields.Optional("star", star);
    fields.Optional("arc", arc);
    // Counted by name, since a polygon and a line fill the same `points`.
    const int forms = std::ranges::count_if(std::array{"circle", "box", "polygon", "line", "star", "arc"},
                                            [&fields](const char* name) { return fields.Has(name); });
    fields.Check(forms == 1, "a figure is exactly one of circle, box, polygon, line, star and arc");
    fields.Check(!circle || (circle->x > 0 && circle->y > 0), "a circle's radius must be above 0");
    isLine = arc || fields.Has("line");
    // A star is its number of tips, then the radii of its even and odd corners. 5 tips give 10
    // corners 36 degrees apart, the first straight up; 0 tips give none and fail the count below.
    if (star) {
        const int corners = 2 * std::clamp(RoundToInt(star->x), 0, 64);
        for (int i = 0; i < corners; ++i) {
            points.push_back(
                Turned({0, i % 2 ? star->z : star->y}, 360.0f * static_cast<float>(i) / static_cast<float>(corners)));
        }
    }
    // An arc is a radius and two angles. From 0 to 90 it takes 25 points, 3.75 degrees apart, both
    // ends included.
    for (int i = 0; arc && i <= ArcSteps; ++i) {
        points.push_back(Turned({0, arc->x}, Lerp(arc->y, arc->z, static_cast<float>(i) / ArcSteps)));
    }
    fields.Check(circle || box || points.size() >= (isLine ? 2 : 3), "the figure has too few points");

    fields.Optional("at", at);
    fields.Optional("turn", turn);
    if (isLine) fields.Optional("width", width);
    fields.Optional("round", round);
    fields.Optional("stroke", stroke);
    fields.Optional("soft", soft);
    fields.Optional("mirror", mirror);
    fields.Optional("around", around);
    fields.Optional("erase", erase);
    fields.Optional("color", color);
    fields.Optional("bottom", bottom);
    fields.Check(around >= 1 && around <= 64, "around must be from 1 to 64");
}

float Figure::DistanceTo(Vec2 point) const {
    if (circle) {
        // Exact for a circle, an estimate for other ellipses. With radius 0.5 and a point 1 away,
        // `share` is 2 and the result 1 * 2 / 4 = 0.5. The centre would divide 0 by 0, so it has
        // its own answer.
        const float share = Length(point / *circle);
        return share > 0 ? (share - 1) * share / Length(point / (*circle * *circle)) : -std::min(circle->x, circle->y);
    }
    if (box) {
        // Rounding cuts into the box, whose size stays the same, and is capped at half of each
        // side.
        const float radius = std::min({round, box->x / 2, box->y / 2});
        const Vec2 beyond = glm::abs(point) - *box / 2.0f + radius;
        return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    }
    float nearestSquared = std::numeric_limits<float>::max();
    bool isInside = false;
    for (std::size_t i = isLine ? 1 : 0; i < points.size(); ++i) {
        const Vec2 from = i > 0 ? points[i - 1] : points.back();
        const Vec2 edge = points[i] - from;
        const Vec2 offset = point - from;
        // The lower bound keeps two equal points in a row from dividing by zero.
        const Vec2 gap = offset - edge * Clamp01(Dot(offset, edge) / std::max(Dot(edge, edge), MinDirectionLength));
        nearestSquared = std::min(nearestSquared, Dot(gap, gap));
        // Counts the edges crossed to the right of the point; an odd number means inside.
        // Comparing both ends the same way counts a shared corner once and rules out level edges,
        // whose `edge.y` is 0.
        if ((from.y > point.y) != (points[i].y > point.y) && offset.x < edge.x * offset.y / edge.y)
            isInside = !isInside;
    }
    const float nearest = std::sqrt(nearestSquared);
    // Unlike a box, a polygon grows outward by `round`; a line ignores it.
    return isLine ? nearest - width / 2 : (isInside ? -nearest : nearest) - round;
}

void Figure::Paint(Painting& painting) const {
    for (int copy = 0; copy < around; ++copy) {
        const float degrees = 360.0f * static_cast<float>(copy) / static_cast<float>(around);
        PaintCopy(painting, degrees, false);
        if (mirror) PaintCopy(painting, degrees, true);
    }
}

void Figure::PaintCopy(Painting& painting, float degrees, bool isMirrored) const {
    const Vec2 middle = Vec2(painting.Size()) / 2.0f;
    const float pixel = 1 / std::min(middle.x, middle.y);
    const Vec2 flip(isMirrored ? -1 : 1, 1);
    // The placement run backwards. Forwards, a figure is turned by `turn`, moved by `at`, flipped,
    // then swung by `degrees` about the middle of the painting.
    const Vec2 origin = Turned(-at, -turn);
    const Vec2 xAxis = Turned(Turned({pixel, 0}, -degrees) * flip, -turn);
    const Vec2 yAxis = Turned(Turned({0, pixel}, -degrees) * flip, -turn);
    const bool isDistanceExact = !circle || circle->x == circle->y;
    // At least one pixel, which smooths a sharp edge: a pixel centred on the edge gets a share of
    // 0.5, one half a pixel further in gets 1, and half a pixel out 0.
    const float blur = std::max(soft, pixel);

    Vec2 heights = circle ? Vec2(-circle->y, circle->y) : box ? Vec2(-box->y, box->y) / 2.0f : Vec2(points[0].y);
    for (const Vec2& point : points) heights = {std::min(heights.x, point.y), std::max(heights.y, point.y)};

    for (int y = 0; y < painting.Size().y; ++y) {
        for (int x = 0; x < painting.Size().x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - middle;
            const Vec2 point = origin + xAxis * offset.x + yAxis * offset.y;
            const float edge = DistanceTo(point);
            const float distance = stroke > 0 ? std::abs(edge) - stroke / 2 : edge;
            // Softness eats inward, so that a soft figure is no larger than a sharp one.
            const float share = Clamp01((pixel / 2 - distance) / blur);
            // At 5.3 pixels away, x grows by 4 here and by 1 in the loop. The four skipped are at
            // least 1.3 away, and coverage starts at half a pixel. An ellipse's estimate may be
            // too large for this.
            if (share <= 0) {
                // Nothing lies nearer than the distance, so the pixels up to there are empty too.
                if (isDistanceExact) x += std::max(FloorToInt(distance / pixel) - 1, 0);
                continue;
            }
            const float coverage = soft > 0 ? glm::smoothstep(0.0f, 1.0f, share) : share;
            const float height = (point.y - heights.x) / std::max(heights.y - heights.x, pixel);
            const Vec4 paint = Painting::Premultiplied(bottom ? Lerp(*bottom, color, height) : color) * coverage;
            if (erase) {
                painting.At(x, y) *= 1 - paint.a;
            } else {
                painting.Cover(x, y, paint);
            }
        }
    }
}

} // namespace engine
