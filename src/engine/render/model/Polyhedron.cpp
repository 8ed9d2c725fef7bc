/*
 * Builds solids as points and faces that refer to them by number. Box, Lathe, Slab and Tube lay
 * down rings of points, join neighbouring rings with quads and close the ends, while Geode splits
 * an icosahedron. Where a ring shrinks to a point its number is repeated, and AddFace then turns
 * quads into triangles and drops empty caps. Lathe and Slab pass their outlines through
 * ConvexParts, because an outline may be concave and a face may not.
 */
#include "engine/render/model/Polyhedron.h"

#include <map>
#include <numeric>

namespace engine {

namespace {

using Face = Polyhedron::Face;

Face Reversed(Face face) {
    std::ranges::reverse(face);
    return face;
}

/// Above 0 where the way from a over b to c turns right.
float RightTurn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

/// Cuts a clockwise outline into convex faces by clipping ears.
std::vector<Face> ConvexParts(std::span<const Vec2> outline) {
    // Corners not yet cut off, as numbers into the outline. The faces returned use the same
    // numbers, which the callers map to points.
    Face left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&left](std::size_t i) {
        return Face{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto turnOf = [outline](int a, int b, int c) { return RightTurn(outline[a], outline[b], outline[c]); };

    std::vector<Face> parts;
    while (left.size() > 3) {
        bool isConvex = true;
        std::optional<std::size_t> ear;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Face c = cornerAt(i);
            const float turn = turnOf(c[0], c[1], c[2]);
            // What is left stays whole once it is convex, so an L of six corners becomes two
            // triangles and a quad. A straight corner passes here but cannot be an ear.
            isConvex = isConvex && turn >= 0;
            const auto isInside = [&](int p) {
                return p != c[0] && p != c[1] && p != c[2] && turnOf(c[0], c[1], p) >= 0 &&
                       turnOf(c[1], c[2], p) >= 0 && turnOf(c[2], c[0], p) >= 0;
            };
            // The loop runs on after the first ear, since isConvex needs all corners.
            if (!ear && turn > 0 && std::ranges::none_of(left, isInside)) ear = i;
        }
        // Only an outline that crosses itself has no ear.
        if (isConvex || !ear) break;
        parts.push_back(cornerAt(*ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    parts.push_back(left);
    return parts;
}

/// How a corner of a clockwise outline moves when both its edges move inward by 1.
Vec2 Inward(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = Normalized(corner - before);
    const Vec2 out = Normalized(after - corner);
    const Vec2 sum = Vec2(in.y, -in.x) + Vec2(out.y, -out.x);
    // The division makes up for the angle between the edges: going (0, 1) and then (1, 0), the
    // corner moves by (1, -1). The lower limit keeps a hairpin corner from shooting far away.
    return sum / std::max(1 + Dot(in, out), 0.3f);
}

} // namespace

int Polyhedron::Add(Vec3 point) {
    points.push_back(point);
    return static_cast<int>(points.size()) - 1;
}

void Polyhedron::AddFace(Face face) {
    // Repeats are found by number, not by place: the quad {4, 4, 7, 6} becomes a triangle, and a
    // ring of one repeated point vanishes.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) face.pop_back();
    if (face.size() >= 3) faces.push_back(std::move(face));
}

void Polyhedron::Bridge(const Face& from, const Face& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        AddFace({from[i], from[next], to[next], to[i]});
    }
}

Vec3 Polyhedron::AreaNormal(const Face& face) const {
    Vec3 sum;
    const Vec3 first = points[face[0]];
    // The fan also serves a bent face, where larger triangles weigh more.
    for (std::size_t i = 2; i < face.size(); ++i) sum += Cross(points[face[i - 1]] - first, points[face[i]] - first);
    return sum;
}

Polyhedron Polyhedron::Box(Vec3 size, float bevel, bool isBevelledBelow) {
    const Vec3 half = size * 0.5f;
    if (bevel <= 0)
        return Slab({{-half.x, -half.z}, {-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}}, size.y, 0);

    Polyhedron box;
    // The bevel stops at 95 percent of the half size, so a size of 1 with a bevel of 2 still
    // leaves 0.025.
    const Vec3 inner = half - glm::min(Vec3(bevel), half * 0.95f);
    const auto addRing = [&](float y, Vec3 outer) {
        Face ring;
        const Vec2 corners[] = {{inner.x, outer.z},   {outer.x, inner.z},   {outer.x, -inner.z}, {inner.x, -outer.z},
                                {-inner.x, -outer.z}, {-outer.x, -inner.z}, {-outer.x, inner.z}, {-inner.x, outer.z}};
        for (const Vec2& corner : corners) {
            const Vec3 point(corner.x, y, corner.y);
            // Where outer equals inner, the corners fall together in pairs. Repeating the number
            // keeps eight entries in the ring, as Bridge needs, and lets AddFace make the
            // triangles at the corners of the box.
            ring.push_back(!ring.empty() && box.points.back() == point ? ring.back() : box.Add(point));
        }
        return ring;
    };
    std::vector<Face> rings;
    if (isBevelledBelow) rings.push_back(addRing(-half.y, inner));
    rings.push_back(addRing(isBevelledBelow ? -inner.y : -half.y, half));
    rings.push_back(addRing(inner.y, half));
    rings.push_back(addRing(half.y, inner));
    box.AddFace(Reversed(rings.front()));
    for (std::size_t i = 1; i < rings.size(); ++i) box.Bridge(rings[i - 1], rings[i]);
    box.AddFace(rings.back());
    return box;
}

Polyhedron Polyhedron::Geode(int detail) {
    constexpr int Sides = 5;
    Polyhedron ball;
    const int bottom = ball.Add(axis::Down);
    const int top = ball.Add(axis::Up);
    Face belt;
    for (int i = 0; i < 2 * Sides; ++i) {
        const float angle = Pi * static_cast<float>(i) / Sides;
        // Ten points, by turns low and high, which together with the two poles are the corners of
        // an icosahedron.
        belt.push_back(ball.Add(Normalized(Vec3(std::sin(angle), i % 2 ? 0.5f : -0.5f, std::cos(angle)))));
    }
    for (int i = 0; i < 2 * Sides; i += 2) {
        const auto at = [&](int step) { return belt[(i + step) % (2 * Sides)]; };
        ball.faces.insert(ball.faces.end(),
                          {{bottom, at(2), at(0)}, {at(0), at(2), at(1)}, {at(1), at(2), at(3)}, {top, at(1), at(3)}});
    }
    for (int level = 0; level < detail; ++level) {
        std::map<std::pair<int, int>, int> middles;
        const auto middle = [&](int a, int b) {
            // Two triangles share each edge and run along it in opposite directions. Ordering the
            // pair lets both find the same middle, which keeps the surface closed: the first level
            // goes from 12 points to 42.
            const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
            if (isNew) entry->second = ball.Add(Normalized(ball.points[a] + ball.points[b]));
            return entry->second;
        };
        for (const Face& f : std::exchange(ball.faces, {})) {
            const Face m = {middle(f[0], f[1]), middle(f[1], f[2]), middle(f[2], f[0])};
            ball.faces.insert(ball.faces.end(), {{f[0], m[0], m[2]}, {f[1], m[1], m[0]}, {f[2], m[2], m[1]}, m});
        }
    }
    return ball;
}

Polyhedron Polyhedron::Lathe(std::span<const Vec2> profile, int sides, float arc) {
    const bool isWhole = arc >= 360;
    const bool isLoop = profile.size() > 2 && profile.front() == profile.back();
    const float step = std::min(arc, 360.0f) * DegreesToRadians / static_cast<float>(sides);
    // A whole turn shows a flat side to the front; a part of one is centred on the front.
    const float start = isWhole ? step / 2 : -arc * DegreesToRadians / 2;

    std::vector<Vec2> outline(profile.begin(), profile.end());
    if (!isLoop && !isWhole) {
        // A slice closes along the axis like a piece of cake: (1, 0), (1, 2) becomes (0, 0), (1,
        // 0), (1, 2), (0, 2). A profile that already starts or ends there gets a double point,
        // which unique removes.
        outline.insert(outline.begin(), {0, profile.front().y});
        outline.emplace_back(0, profile.back().y);
    }
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (isLoop) outline.pop_back();

    Polyhedron solid;
    std::vector<Face> rings;
    for (const Vec2& point : outline) {
        Face& ring = rings.emplace_back();
        // A slice needs one more column than it has sides, while a whole turn comes back to its
        // first.
        for (int i = 0; i < sides + (isWhole ? 0 : 1); ++i) {
            const float angle = start + step * static_cast<float>(i);
            const bool isPole = i > 0 && point.x < MinDirectionLength;
            ring.push_back(isPole ? ring[0]
                                  : solid.Add({point.x * std::sin(angle), point.y, point.x * std::cos(angle)}));
        }
    }
    for (std::size_t r = 0; r + (isLoop ? 0 : 1) < rings.size(); ++r) {
        const Face& from = rings[r];
        const Face& to = rings[(r + 1) % rings.size()];
        for (int i = 0; i < sides; ++i) {
            const std::size_t next = (i + 1) % from.size();
            solid.AddFace({from[i], from[next], to[next], to[i]});
        }
    }
    if (!isWhole && outline.size() >= 3) {
        // The profile runs anticlockwise, which makes it clockwise with x and y swapped.
        for (Vec2& point : outline) std::swap(point.x, point.y);
        for (const Face& part : ConvexParts(outline)) {
            Face first;
            Face last;
            // Each ring has the number of its outline point, so a part picks its corners from the
            // first and last columns.
            for (const int r : part) first.push_back(rings[r].front()), last.push_back(rings[r].back());
            solid.AddFace(first);
            solid.AddFace(Reversed(last));
        }
    } else if (isWhole && !isLoop) {
        // A ring on the axis is one repeated number, which AddFace drops, so a pointed end gets no
        // cap.
        solid.AddFace(Reversed(rings.front()));
        solid.AddFace(rings.back());
    }
    return solid;
}

Polyhedron Polyhedron::Slab(std::vector<Vec2> outline, float height, float bevel) {
    const std::size_t count = outline.size();
    float area = 0;
    // Adds up twice the signed area, which is below 0 for an anticlockwise outline. Inward and
    // ConvexParts both need a clockwise one.
    for (std::size_t i = 2; i < count; ++i) area += RightTurn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    Polyhedron slab;
    std::vector<Face> rings;
    const auto addRing = [&](float y, float inset) {
        Face& ring = rings.emplace_back();
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 p =
                outline[i] + inset * Inward(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
            ring.push_back(slab.Add({p.x, y, p.y}));
        }
    };
    const float half = height / 2;
    // Height 2 with a bevel of 0.25 puts rings at -1, -0.75, 0.75 and 1. Once the bevel reaches
    // half the height, the upright sides vanish and one ring at 0 serves both bevels. Height 0
    // leaves a single ring, a sheet that faces up only.
    const float shoulder = std::max(half - bevel, 0.0f);
    if (height > 0) addRing(-half, bevel);
    if (height > 0 && bevel > 0) addRing(-shoulder, 0);
    if (shoulder > 0 && bevel > 0) addRing(shoulder, 0);
    addRing(half, bevel);

    for (std::size_t r = 1; r < rings.size(); ++r) slab.Bridge(rings[r - 1], rings[r]);
    for (const Face& part : ConvexParts(outline)) {
        Face top;
        for (const int corner : part) top.push_back(rings.back()[corner]);
        slab.AddFace(top);
        // The lowest ring was added first, so its point numbers equal those of the outline and the
        // part needs no mapping.
        if (height > 0) slab.AddFace(Reversed(part));
    }
    return slab;
}

Polyhedron Polyhedron::Tube(std::span<const Vec4> path, int sides) {
    Polyhedron tube;
    Face previous;
    Vec3 across;
    for (std::size_t p = 0; p < path.size(); ++p) {
        const Vec3 center = path[p];
        const Vec3 along = Normalized(Normalized(center - Vec3(path[p > 0 ? p - 1 : p])) +
                                      Normalized(Vec3(path[std::min(p + 1, path.size() - 1)]) - center));
        // Each ring takes its start from the one before, so that the hose does not twist.
        if (p == 0) across = std::abs(along.z) < 0.9f ? axis::Forward : axis::Up;
        // Removes the part that runs along the path. The first choice above avoids an axis close
        // to the path's direction, of which almost nothing would remain here.
        across = Normalized(across - along * Dot(across, along));
        Face ring;
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
            const Vec3 outward = across * std::cos(angle) + Cross(along, across) * std::sin(angle);
            // A radius of 0 or less makes the ring one repeated point, so the hose runs to a tip
            // there.
            ring.push_back(i > 0 && path[p].w <= 0 ? ring[0] : tube.Add(center + outward * std::max(path[p].w, 0.0f)));
        }
        p == 0 ? tube.AddFace(Reversed(ring)) : tube.Bridge(previous, ring);
        previous = std::move(ring);
    }
    // An empty path leaves previous empty, and no face is added.
    tube.AddFace(previous);
    return tube;
}

} // namespace engine
