/*
 * Reads a basic form with its modifiers from content and turns it into a polyhedron. Describe
 * records which form was given and asks for the modifiers that fit it; Build then makes the form
 * and bends it. Flat forms are slabs and many others are a profile turned about the y axis,
 * written from the bottom up. BuildForm expects that exactly one form was given, which
 * Shape::Describe checks through FormCount.
 */
#include "engine/render/model/Solid.h"

namespace engine {

namespace {

/// How far a rock's corners stray unless content says, as a share of its radii.
constexpr float RockRoughness = 0.16f;

/// Adds points on a circle, by degrees anticlockwise from the x axis.
void AddArc(std::vector<Vec2>& points, Vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so `steps` pieces give steps + 1 points, and a full circle repeats
    // its first point at the end. `steps` must be above 0, as it is divided by.
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)) * DegreesToRadians;
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

/// A smooth line through the points, in `steps` pieces from each to the next.
template <class Point>
std::vector<Point> Curved(const std::vector<Point>& points, int steps, bool isClosed) {
    // A cubic through the points, whose slope at each is half the way from its neighbour before to
    // its neighbour after. One step takes just t = 0 and so returns the points unchanged. Four
    // points at three steps give 12 points when closed and 3 * 3 + 1 = 10 when open.
    const int count = static_cast<int>(points.size());
    // A closed line wraps round to its other end, while an open one repeats its end points, which
    // halves the slope there.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> line;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Point slopeOut = (at(i + 1) - at(i - 1)) * 0.5f;
        const Point slopeIn = (at(i + 2) - at(i)) * 0.5f;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            line.push_back(LerpUnclamped(at(i), at(i + 1), t * t * (3 - 2 * t)) +
                           (slopeOut * (1 - t) - slopeIn * t) * (t * (1 - t)));
        }
    }
    if (!isClosed) line.push_back(points.back());
    return line;
}

Polyhedron Scaled(Polyhedron solid, Vec3 scale) {
    for (Vec3& point : solid.points) point *= scale;
    return solid;
}

} // namespace

void Solid::Describe(Fields& fields) {
    const auto sized = [&](std::string_view name, auto& size) {
        fields.Optional(name, size);
        if (!size) return;
        // Added to and not reset, so a Solid is to be described once.
        ++formCount;
        for (int i = 0; i < size->length(); ++i) fields.Check((*size)[i] > 0, "a shape's sizes must be above 0");
    };
    const auto drawn = [&](std::string_view name, auto& points, std::size_t fewest) {
        fields.Optional(name, points);
        if (!points) return;
        ++formCount;
        fields.Check(points->size() >= fewest, "the shape has too few points");
    };
    sized("box", box);
    sized("sphere", sphere);
    sized("dome", dome);
    sized("rock", rock);
    sized("cylinder", cylinder);
    sized("cone", cone);
    sized("capsule", capsule);
    sized("torus", torus);
    sized("plate", plate);
    sized("disc", disc);
    drawn("lathe", lathe, 2);
    drawn("extrude", extrude, 3);
    drawn("slab", slab, 3);
    drawn("tube", tube, 2);
    // A group or a reference to another model has no form, so the modifiers below are not asked
    // for.
    if (formCount == 0) return;

    // Defaults that depend on the form are set before content is read, so that content can still
    // replace them. A rock with a radius of 2 strays by up to 0.32 along that axis.
    if (rock) rough = *rock * RockRoughness;
    if (tube) sides = 6;
    fields.Optional("taper", taper);
    fields.Optional("lean", lean);
    fields.Optional("rough", rough);
    // Asking only for what the form uses makes any other field an error.
    const bool isRound = sphere || dome || capsule || torus;
    const bool isTurned = isRound || cylinder || cone || lathe;
    if (isTurned || disc || tube) fields.Optional("sides", sides);
    if (isTurned) fields.Optional("arc", arc);
    if (isRound) fields.Optional("rings", rings);
    if (rock) fields.Optional("detail", detail);
    if (box || cylinder || extrude || slab) fields.Optional("bevel", bevel);
    if (extrude || slab) fields.Optional("thickness", thickness);
    if (lathe || extrude || slab || tube) fields.Optional("curve", curve);
    fields.Check(sides >= 3 && sides <= 64, "sides must be from 3 to 64");
    fields.Check(!rings || (*rings >= 2 && *rings <= 32), "rings must be from 2 to 32");
    fields.Check(detail >= 0 && detail <= 3, "detail must be from 0 to 3");
    fields.Check(curve >= 1 && curve <= 16, "curve must be from 1 to 16");
    // `arc` must be above 0, while `bevel` and `thickness` may be 0.
    fields.Check(arc > 0 && bevel >= 0 && thickness >= 0, "arc, bevel and thickness cannot be negative");
}

Polyhedron Solid::BuildForm(bool isOpen) const {
    if (box) return Polyhedron::Box(*box, bevel, !isOpen);
    if (rock) return Scaled(Polyhedron::Geode(detail), *rock);
    if (tube) return Polyhedron::Tube(Curved(*tube, curve, false), sides);
    if (slab) return Polyhedron::Slab(Curved(*slab, curve, true), thickness, bevel);
    // The square is 2 wide, hence the halving: a plate of 4 by 2 reaches from -2 to 2 in x and
    // from -1 to 1 in z. A disc's sizes are radii and are not halved.
    if (plate)
        return Scaled(Polyhedron::Slab({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, 0, 0), Vec3(plate->x, 0, plate->y) / 2.0f);
    if (extrude) {
        Polyhedron upright = Polyhedron::Slab(Curved(*extrude, curve, true), thickness, bevel);
        // A slab lies flat, so it is turned a quarter about x to make the drawn y point up. This
        // is a rotation and not a mirroring, so the faces keep looking outwards.
        for (Vec3& point : upright.points) point = {point.x, point.z, -point.y};
        return upright;
    }

    std::vector<Vec2> profile;
    Vec3 scale(1);
    // About a quarter of the sides, so that steps upwards match those around: 8 sides give 2, 16
    // give 4.
    const int quarterSteps = rings.value_or(std::max(2, (sides + 2) / 4));
    if (disc) {
        AddArc(profile, {}, 1, 0, 360, sides);
        // The arc ends where it began, and the outline must not hold that corner twice.
        profile.pop_back();
        return Scaled(Polyhedron::Slab(profile, 0, 0), {disc->x, 0, disc->y});
    } else if (sphere) {
        AddArc(profile, {}, 1, -90, 90, rings.value_or(std::max(3, sides * 2 / 3)));
        scale = *sphere;
    } else if (dome) {
        AddArc(profile, {}, 1, 0, 90, quarterSteps);
        scale = *dome;
    } else if (capsule) {
        // capsule->y is the whole height, caps included. Radius 1 and height 4 put the caps'
        // centres at -1 and 1; a height below 2 leaves a ball of height 2.
        const float straight = std::max(capsule->y / 2 - capsule->x, 0.0f);
        AddArc(profile, {0, -straight}, capsule->x, -90, 0, quarterSteps);
        AddArc(profile, {0, straight}, capsule->x, 0, 90, quarterSteps);
    } else if (torus) {
        AddArc(profile, {torus->x, 0}, torus->y, 0, 360, rings.value_or(6));
        // The sine of 360 degrees is not exactly 0 in floats, so the end is copied from the start
        // to close the ring without a gap.
        profile.back() = profile.front();
    } else if (cone) {
        profile = {{cone->x, -cone->y / 2}, {0, cone->y / 2}};
    } else if (cylinder) {
        const float radius = cylinder->x;
        const float half = cylinder->y / 2;
        // A bevel can't cut past the axis or the middle. Radius 1, height 0.6 and bevel 0.5 give a
        // cut of 0.3, and the two edges meet at half height.
        const float cut = std::min({bevel, radius, half});
        profile = {{radius - cut, -half}, {radius, cut - half}, {radius, half - cut}, {radius - cut, half}};
    } else if (lathe) {
        profile = Curved(*lathe, curve, false);
        // A profile that was written from the top down would turn the solid inside out.
        float volume = 0;
        for (std::size_t i = 1; i < profile.size(); ++i) {
            // Twice the signed area between the profile and the axis, of which the sign alone
            // matters. Going from (1, 1) down to (1, -1) gives 2 * -2 = -4, so that profile is
            // reversed.
            volume += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
        }
        if (volume < 0) std::ranges::reverse(profile);
    }
    return Scaled(Polyhedron::Lathe(profile, sides, arc), scale);
}

Polyhedron Solid::Build(RandomGenerator& random, bool isOpen) const {
    Polyhedron solid = BuildForm(isOpen);
    // These are copies of the two points, so moving the points below does not shift the range they
    // are measured against. The form must have at least one point.
    const auto [lowest, highest] = std::ranges::minmax(solid.points, {}, [](Vec3 point) { return point.y; });
    // A plate or disc has no height, and the floor keeps the division below from being by zero.
    const float height = std::max(highest.y - lowest.y, MinDirectionLength);
    for (Vec3& point : solid.points) {
        const float share = (point.y - lowest.y) / height;
        // The bottom stays as it is and the top gets the full taper and lean. With taper 0.5 and
        // lean 1, a point at x = 2 halfway up goes to 2 * 0.75 + 0.5 = 2. Lean is added after the
        // taper and so is not shrunk by it.
        const Vec2 across = Vec2(point.x, point.z) * LerpUnclamped(Vec2(1), taper, share) + lean * share;
        point = Vec3(across.x, point.y, across.y) +
                rough * Vec3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
    }
    return solid;
}

} // namespace engine
