/*
 * Builds a tiling picture by sampling grids of random values at places from 0 up to, but not
 * including, 1. The grids draw in turn from one generator with a fixed seed, so changing their
 * order or sizes changes the picture. Indices wrap round, which makes opposite edges meet.
 */
#include "engine/render/passes/NoisePattern.h"

#include "engine/base/Random.h"

namespace engine {

namespace {

constexpr int PatternSize = 256;

/// Random values on a square grid that wraps round.
class Lattice {
public:
    Lattice(int size, RandomGenerator& random) : size(size), values(static_cast<std::size_t>(size) * size) {
        for (Vec2& value : values) value = {random.Value(), random.Value()};
    }

    /// Two independent smooth fields, for a place from 0 to 1.
    Vec2 Smooth(Vec2 place) const {
        const Vec2 scaled = place * static_cast<float>(size);
        const IVec2 cell = scaled;
        // Flat slopes at the grid points hide the grid's lines.
        const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), scaled - Vec2(cell));
        return glm::mix(glm::mix(At(cell), At(cell + IVec2(1, 0)), t.x),
                        glm::mix(At(cell + IVec2(0, 1)), At(cell + 1), t.x), t.y);
    }

    /// 0 where two of the cells around the grid's random points meet, rising toward their middles.
    float WallDistance(Vec2 place) const {
        const Vec2 scaled = place * static_cast<float>(size);
        std::array<float, 9> distances;
        for (int i = 0; i < 9; ++i) {
            const IVec2 cell = IVec2(scaled) + IVec2(i % 3 - 1, i / 3 - 1);
            // The cell is wrapped only for the value, not for the position, so distances run on
            // unbroken across the picture's edge.
            distances[i] = Distance(scaled, Vec2(cell) + 0.15f + 0.7f * At(cell));
        }
        std::ranges::partial_sort(distances, distances.begin() + 3);
        // Blending in the third nearest rounds the cells' corners.
        const float second = distances[1] - distances[0];
        const float third = distances[2] - distances[0];
        // Zero on a wall, where second is 0. With both at 0.4 it gives about 0.4; the small addend
        // avoids 0/0 where all three distances are equal.
        return 2 * second * third / (second + third + 0.001f);
    }

private:
    // Adding the size first admits -1: on a grid of 8 it becomes 7, and 8 becomes 0.
    Vec2 At(IVec2 cell) const { return values[(cell.y + size) % size * size + (cell.x + size) % size]; }

    int size;
    std::vector<Vec2> values;
};

} // namespace

Bitmap MakeNoisePattern() {
    RandomGenerator random(7);
    const Lattice cells(8, random);
    const Lattice swell(6, random);
    const Lattice coarse(4, random);
    const Lattice medium(9, random);
    const Lattice fine(19, random);
    Bitmap pattern(IVec2{PatternSize});
    for (int y = 0; y < PatternSize; ++y) {
        for (int x = 0; x < PatternSize; ++x) {
            const Vec2 place = Vec2(x, y) / static_cast<float>(PatternSize);
            const float cloud =
                0.55f * coarse.Smooth(place).x + 0.3f * medium.Smooth(place).x + 0.15f * fine.Smooth(place).x;
            const Vec2 swells = 0.7f * swell.Smooth(place) + 0.3f * fine.Smooth(place);
            // Averaged noise crowds round the middle, so cloud is spread out: 0.3 becomes 0.18.
            pattern.At(x, y) =
                Rgba8::From({cells.WallDistance(place), (cloud - 0.5f) * 1.6f + 0.5f, swells.x, swells.y});
        }
    }
    return pattern;
}

} // namespace engine
