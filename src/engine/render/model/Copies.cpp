/*
 * Reads from model data how a shape is repeated and turns that into one matrix for each copy. The
 * Describe methods name and check the fields, each Places function lays out a single pattern about
 * the origin, and Arrange nests the patterns that are present inside one another. Arrange and
 * Jitter draw from the generator they are given, so a seed gives the same copies again only while
 * the number and order of draws stay the same.
 */
#include "engine/render/model/Copies.h"

namespace engine {

namespace {

/// Each scattered copy takes the loneliest of this many random places, which keeps the copies from clumping.
constexpr int ScatterTries = 6;

Mat4 MovedTo(Vec3 place) {
    return Compose(place, Quat(), Vec3(1));
}

// Draws a point in a box that reaches this far to either side on each axis. The braces fix the
// order of the draws as x, y, z, which parentheses would leave to the compiler.
Vec3 Within(Vec3 reach, RandomGenerator& random) {
    return reach * Vec3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
}

void ReadCount(Fields& fields, int& count) {
    fields.Required("count", count);
    fields.Check(count >= 0 && count <= 1000, "count must be from 0 to 1000");
}

} // namespace

void ShapePose::Describe(Fields& fields) {
    fields.Optional("at", at);
    fields.Optional("turn", turn);
    fields.Optional("scale", scale);
}

void Codec<ShapePose>::Read(const DataValue& value, ShapePose& out, const ReadContext& context) {
    if (value.IsList()) return Codec<Vec3>::Read(value, out.at, context);
    Fields fields(value, context);
    out.Describe(fields);
    fields.Finish();
}

void Copies::Row::Describe(Fields& fields) {
    ReadCount(fields, count);
    fields.Optional("step", step);
    fields.Optional("turn", turn);
    fields.Optional("grow", grow);
}

void Copies::Grid::Describe(Fields& fields) {
    fields.Required("count", count);
    fields.Required("step", step);
    fields.Optional("stagger", stagger);
    fields.Optional("within", within);
    // Rounding down and clamping must leave the counts unchanged, so 2.5, 0 and 1001 are refused.
    fields.Check(count == glm::clamp(glm::floor(count), 1.0f, 1000.0f),
                 "a grid's counts are whole numbers from 1 to 1000");
}

void Copies::Ring::Describe(Fields& fields) {
    ReadCount(fields, count);
    fields.Optional("radius", radius);
    fields.Optional("arc", arc);
    fields.Optional("start", start);
}

void Copies::Scatter::Describe(Fields& fields) {
    ReadCount(fields, count);
    fields.Optional("area", area);
    fields.Optional("radius", radius);
    fields.Optional("beyond", beyond);
}

void Copies::Spread::Describe(Fields& fields) {
    fields.Optional("at", at);
    fields.Optional("turn", turn);
    fields.Optional("scale", scale);
}

void Copies::Describe(Fields& fields) {
    fields.Optional("row", row);
    fields.Optional("grid", grid);
    fields.Optional("ring", ring);
    fields.Optional("scatter", scatter);
    fields.Optional("copies", poses);
    fields.Optional("jitter", jitter);
    fields.Optional("skip", skip);
}

// A double, because the product can outgrow an int: a row of 1000 with a full grid of 1000 each
// way is 10^12. Copies that skip will drop are still counted.
double Copies::Count() const {
    double count = poses.empty() ? 1 : static_cast<double>(poses.size());
    if (row) count *= row->count;
    if (grid) count *= grid->count.x * grid->count.y * grid->count.z;
    if (ring) count *= ring->count;
    if (scatter) count *= scatter->count;
    return count;
}

std::vector<Mat4> Copies::Places(const Row& pattern) {
    std::vector<Mat4> places;
    for (int i = 0; i < pattern.count; ++i) {
        const auto steps = static_cast<float>(i);
        // Places are centred, but turn and grow count from the first copy: four copies stand at
        // -1.5, -0.5, 0.5 and 1.5 steps, and the first has scale 1.
        const float fromMiddle = steps - static_cast<float>(pattern.count - 1) / 2;
        places.push_back(
            Compose(pattern.step * fromMiddle, Euler(pattern.turn * steps), Vec3(std::pow(pattern.grow, steps))));
    }
    return places;
}

std::vector<Mat4> Copies::Places(const Grid& pattern) {
    std::vector<Mat4> places;
    const IVec3 count = pattern.count;
    for (int i = 0; i < count.x * count.y * count.z; ++i) {
        // x runs fastest, then z, then y: with two cells each way, number 5 is cell (1, 1, 0).
        const IVec3 cell(i % count.x, i / (count.x * count.z), i / count.x % count.z);
        Vec3 place = Vec3(cell) - (pattern.count - 1.0f) / 2.0f;
        // Added before the step is applied, so stagger is a part of one step. Neighbours in y or z
        // differ by the whole of it.
        place.x += pattern.stagger * ((cell.y + cell.z) % 2 ? 0.5f : -0.5f);
        place *= pattern.step;
        if (!pattern.within || Length(place) <= *pattern.within) places.push_back(MovedTo(place));
    }
    return places;
}

std::vector<Mat4> Copies::Places(const Ring& pattern) {
    std::vector<Mat4> places;
    // A full circle has as many gaps as copies, or the last would land on the first: four copies
    // stand at 0, 90, 180 and 270 degrees, but over an arc of 90 at 0, 30, 60 and 90. The lower
    // limit keeps a single copy from dividing by zero.
    const int gaps = std::abs(pattern.arc) >= 360 ? pattern.count : std::max(pattern.count - 1, 1);
    for (int i = 0; i < pattern.count; ++i) {
        const Quat turn =
            AngleAxis(pattern.start + pattern.arc * static_cast<float>(i) / static_cast<float>(gaps), axis::Up);
        places.push_back(Compose(turn * axis::Forward * pattern.radius, turn, Vec3(1)));
    }
    return places;
}

std::vector<Mat4> Copies::Places(const Scatter& pattern, RandomGenerator& random) {
    std::vector<Mat4> places;
    for (int i = 0; i < pattern.count; ++i) {
        Vec3 best;
        float bestRoom = -1;
        for (int attempt = 0; attempt < ScatterTries; ++attempt) {
            // Drawing the square of the distance spreads the places evenly over the area; drawing
            // the distance itself would crowd the middle.
            const float distance =
                std::sqrt(random.Range(pattern.beyond * pattern.beyond, pattern.radius * pattern.radius));
            Vec3 place = AngleAxis(random.Range(0, 360), axis::Up) * axis::Forward * distance;
            place += Within(pattern.area / 2.0f, random);
            float room = std::numeric_limits<float>::max();
            for (const Mat4& taken : places) room = std::min(room, DistanceSquared(place, taken[3]));
            if (room > bestRoom) best = place, bestRoom = room;
        }
        places.push_back(MovedTo(best));
    }
    return places;
}

std::vector<Mat4> Copies::Arrange(RandomGenerator& random) const {
    std::vector<Mat4> all(1);
    const auto repeatAt = [&all](const std::vector<Mat4>& places) {
        // Multiplying from the left makes a later pattern carry the finished earlier ones: a row
        // of 3 in a ring of 4 gives 12 copies, and each row turns with its place in the ring. A
        // count of 0 leaves no copies.
        const std::vector<Mat4> inner = std::exchange(all, {});
        for (const Mat4& place : places) {
            for (const Mat4& copy : inner) all.push_back(place * copy);
        }
    };
    if (row) repeatAt(Places(*row));
    if (grid) repeatAt(Places(*grid));
    if (ring) repeatAt(Places(*ring));
    if (scatter) repeatAt(Places(*scatter, random));
    if (!poses.empty()) {
        std::vector<Mat4> places;
        places.reserve(poses.size());
        for (const ShapePose& pose : poses) places.push_back(pose.Matrix());
        repeatAt(places);
    }
    if (skip > 0) std::erase_if(all, [&](const Mat4&) { return random.Value() < skip; });
    return all;
}

// Seven numbers are drawn even when the spread is zero, so adding jitter does not shift later
// draws. A scale of 0.2 gives 0.8 to 1.2 times the size.
Mat4 Copies::Jitter(RandomGenerator& random) const {
    return ShapePose{Within(jitter.at, random), Within(jitter.turn, random),
                     Vec3(1 + jitter.scale * random.Range(-1, 1))}
        .Matrix();
}

} // namespace engine
