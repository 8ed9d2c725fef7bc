#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A surface whose faces share their corners, so that it stays closed however the corners are moved.
struct Polyhedron {
    /// Convex, and clockwise seen from outside.
    using Face = std::vector<int>;

    std::vector<Vec3> points;
    std::vector<Face> faces;

    /// Without `isBevelledBelow`, the upright edges and those above are bevelled, but those below stay square.
    static Polyhedron Box(Vec3 size, float bevel, bool isBevelledBelow = true);
    /// A ball of radius 1 made of 20 triangles, times four for each level of detail.
    static Polyhedron Geode(int detail);
    /// Turns (radius, height) points about the y axis. The outside is to the right of the way from one to the next, so
    /// a solid runs upward. Ends that are off the axis are capped, unless the profile returns to its start.
    static Polyhedron Lathe(std::span<const Vec2> profile, int sides, float arc);
    /// Thickens an (x, z) outline along y. It need not be convex, and may run either way round.
    static Polyhedron Slab(std::vector<Vec2> outline, float height, float bevel);
    /// A hose through (x, y, z, radius) points.
    static Polyhedron Tube(std::span<const Vec4> path, int sides);

    /// Points outward, and is twice as long as the face is large.
    Vec3 AreaNormal(const Face& face) const;

private:
    /// Adds a point and returns its number.
    int Add(Vec3 point);
    /// Adds a face without its repeated corners, unless too few remain.
    void AddFace(Face face);
    /// Joins two rings of as many corners, which run clockwise seen from beyond the second.
    void Bridge(const Face& from, const Face& to);
};

} // namespace engine
