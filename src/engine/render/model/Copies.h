#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace engine {

/// A place, a turn and a scale as a model writes them.
struct ShapePose {
    Vec3 at;
    Vec3 turn;
    Vec3 scale{1};

    void Describe(Fields& fields);
    Mat4 Matrix() const { return Compose(at, Euler(turn), scale); }
};

/// A pose in a list may be just its place.
template <>
struct Codec<ShapePose> {
    static void Read(const DataValue& value, ShapePose& out, const ReadContext& context);
};

/// How often a shape is repeated, and where. Several patterns multiply, in the order of the members.
class Copies {
public:
    void Describe(Fields& fields);

    double Count() const;
    /// Where the copies go, relative to the shape's own place.
    std::vector<Mat4> Arrange(RandomGenerator& random) const;
    /// A small random change of pose for one copy.
    Mat4 Jitter(RandomGenerator& random) const;

private:
    struct Row {
        int count = 1;
        Vec3 step;
        Vec3 turn;
        float grow = 1;
        void Describe(Fields& fields);
    };
    struct Grid {
        Vec3 count{1};
        Vec3 step;
        float stagger = 0;
        std::optional<float> within;
        void Describe(Fields& fields);
    };
    struct Ring {
        int count = 1;
        float radius = 0;
        float arc = 360;
        float start = 0;
        void Describe(Fields& fields);
    };
    struct Scatter {
        int count = 1;
        Vec3 area;
        float radius = 0;
        float beyond = 0;
        void Describe(Fields& fields);
    };
    struct Spread {
        Vec3 at;
        Vec3 turn;
        float scale = 0;
        void Describe(Fields& fields);
    };

    static std::vector<Mat4> Places(const Row& pattern);
    static std::vector<Mat4> Places(const Grid& pattern);
    static std::vector<Mat4> Places(const Ring& pattern);
    static std::vector<Mat4> Places(const Scatter& pattern, RandomGenerator& random);

    std::optional<Row> row;
    std::optional<Grid> grid;
    std::optional<Ring> ring;
    std::optional<Scatter> scatter;
    std::vector<ShapePose> poses;
    Spread jitter;
    float skip = 0;
};

} // namespace engine
