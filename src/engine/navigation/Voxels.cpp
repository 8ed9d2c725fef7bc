/*
 * Turns solids into a grid of columns and keeps the tops on which a walker's centre may stand. The
 * constructor fixes the bounds, adds the runs that `Cut` makes of the floors and walls to one
 * height field, then filters and erodes it. Gates only widen the height bounds: `TopsBlockedBy`
 * cuts them on the same grid afterwards and reports the tops they would close, so the ground
 * beneath them stays in the mesh.
 */
#include "engine/navigation/Voxels.h"

namespace engine {
namespace {

/// A million square units at the usual cell size. More than that is a slip in a position.
constexpr double MaxColumns = 16e6;

} // namespace

void RequireBaked(bool succeeded, std::string_view what) {
    if (!succeeded) throw std::runtime_error(fmt::format("the navigation mesh could not be baked: {}", what));
}

// Needs at least one floor. The radius is rounded up, so that a walker is not taken for thinner
// than it is: 0.5 makes 2 cells of 0.25, but 3 cells of 0.2.
Voxels::Voxels(const NavGeometry& geometry, const NavMeshSettings& settings)
    : settings(settings),
      heightCells(RoundToInt(settings.agentHeight / CellHeight)),
      stepCells(RoundToInt(settings.stepHeight / CellHeight)),
      radiusCells(CeilToInt(settings.agentRadius / settings.cellSize)),
      min(geometry.floors.front().min),
      max(min) {
    for (const NavSolid& floor : geometry.floors) {
        min = glm::min(min, floor.min);
        max = glm::max(max, floor.max);
    }
    // A wall's roof and foot are kept too, since it is filled in between them.
    for (const std::vector<NavSolid>* others : {&geometry.walls, &geometry.gateSolids}) {
        for (const NavSolid& solid : *others) {
            // Only the height grows. Sideways the floors set the bounds, and `Cut` clips whatever
            // reaches beyond them.
            min.y = std::min(min.y, solid.min.y);
            max.y = std::max(max.y, solid.max.y);
        }
    }
    // Round figures lie halfway up a cell, where rounding cannot tip them into the next.
    min = glm::floor(min) - Vec3(1, 1 + CellHeight / 2, 1);
    max += Vec3(1, settings.agentHeight, 1);
    size = {CeilToInt((max.x - min.x) / settings.cellSize), CeilToInt((max.z - min.z) / settings.cellSize)};
    // The factor 1.0 makes the product a double; 100000 by 100000 columns would overflow an int
    // before the comparison.
    RequireBaked(1.0 * size.x * size.y < MaxColumns && max.y - min.y < RC_SPAN_MAX_HEIGHT * CellHeight,
                 "the colliders lie too far apart");

    rcHeightfield field;
    RequireBaked(rcCreateHeightfield(&context, field, size.x, size.y, &min.x, &max.x, settings.cellSize, CellHeight),
                 "no memory");
    const auto add = [&](const NavSolid& solid, bool isFloor) {
        for (const Run& run : Cut(solid)) {
            // A floor's steep runs go in as well, as solid matter that cannot be stood on.
            const unsigned char area = isFloor && run.isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
            RequireBaked(rcAddSpan(&context, field, run.x, run.z, run.bottom, run.top, area, stepCells), "no memory");
        }
    };
    // Floors first: Recast would make a wall's top walkable when a floor is merged into its foot.
    for (const NavSolid& floor : geometry.floors) add(floor, true);
    for (const NavSolid& wall : geometry.walls) add(wall, false);

    // Tops with too little room above them must lose their mark before the compact field is built
    // from the marked ones. Erosion then takes the walker's radius off every edge, so that the
    // mesh can be walked as if by a point.
    rcFilterWalkableLowHeightSpans(&context, heightCells, field);
    RequireBaked(rcBuildCompactHeightfield(&context, heightCells, stepCells, field, *tops) &&
                     rcErodeWalkableArea(&context, radiusCells, *tops),
                 "no memory");
}

std::vector<Voxels::Run> Voxels::Cut(const NavSolid& solid) {
    const float cell = settings.cellSize;
    // The first column is rounded down and the end, which is exclusive, up: a solid from 1.1 to
    // 1.9 past the grid's edge covers columns 4 to 7 with cells of 0.25. Outside the grid the
    // count falls to 0 or below, and there are no runs.
    const IVec2 first(std::max(FloorToInt((solid.min.x - min.x) / cell), 0),
                      std::max(FloorToInt((solid.min.z - min.z) / cell), 0));
    const IVec2 end(std::min(CeilToInt((solid.max.x - min.x) / cell), size.x),
                    std::min(CeilToInt((solid.max.z - min.z) / cell), size.y));
    const IVec2 count = end - first;
    if (count.x <= 0 || count.y <= 0) return {};

    // Each solid is cut on its own, so that a convex one can be filled in: a hollow box would have a floor inside.
    const Vec3 from = min + Vec3(first.x, 0, first.y) * cell;
    // The small field starts at the same `min.y` and on a column border of the large one, so its
    // heights can be used there unchanged.
    const Vec3 to(from.x + count.x * cell, max.y, from.z + count.y * cell);
    rcHeightfield field;
    RequireBaked(rcCreateHeightfield(&context, field, count.x, count.y, &from.x, &to.x, cell, CellHeight), "no memory");
    const float steepest = std::cos(settings.slopeLimit * DegreesToRadians);
    for (std::size_t i = 0; i < solid.corners.size(); i += 3) {
        const Vec3 a = solid.corners[i], b = solid.corners[i + 1], c = solid.corners[i + 2];
        // Relies on corners that wind outward: the normal of an underside points down and fails.
        // With a limit of 46 degrees the bound is about 0.695, so a slope of 45 (0.707) passes and
        // one of 50 (0.643) does not.
        const unsigned char area = Normalized(Cross(b - a, c - a)).y >= steepest ? RC_WALKABLE_AREA : RC_NULL_AREA;
        RequireBaked(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, stepCells), "no memory");
    }

    std::vector<Run> runs;
    for (int i = 0; i < count.x * count.y; ++i) {
        for (const rcSpan* span = field.spans[i]; span; span = span->next) {
            // Recast lists a column's spans from the bottom up. A convex solid yields one run,
            // from the first span's bottom to the last one's top: spans 2 to 3 and 9 to 10 become
            // 2 to 10. Other solids keep each span and the gaps between them.
            const auto bottom = static_cast<unsigned short>(solid.isConvex ? field.spans[i]->smin : span->smin);
            if (solid.isConvex && span->next) continue;
            // Columns are numbered row by row: with 4 to a row, number 6 is 2 along and 1 down
            // from `first`.
            runs.push_back({first.x + i % count.x, first.y + i / count.x, bottom,
                            static_cast<unsigned short>(span->smax), span->area != RC_NULL_AREA});
        }
    }
    return runs;
}

std::vector<unsigned> Voxels::TopsBlockedBy(const NavSolid& solid) {
    std::vector<bool> isBlocked(tops->spanCount);
    for (const Run& run : Cut(solid)) {
        // Widened by the radius, as the tops stand for a walker's centre: with 2 cells, each run
        // reaches 5 by 5 columns.
        for (int z = std::max(run.z - radiusCells, 0); z <= std::min(run.z + radiusCells, size.y - 1); ++z) {
            for (int x = std::max(run.x - radiusCells, 0); x <= std::min(run.x + radiusCells, size.x - 1); ++x) {
                const rcCompactCell column = tops->cells[x + z * size.x];
                for (unsigned i = column.index; i < column.index + column.count; ++i) {
                    const int feet = tops->spans[i].y;
                    // With feet at 10, a step of 4 and a height of 20, a run from 12 to 14 can be
                    // stepped on, one from 12 to 15 blocks, and one that starts at 30 passes
                    // overhead.
                    if (run.top > feet + stepCells && run.bottom < feet + heightCells) isBlocked[i] = true;
                }
            }
        }
    }
    // Gathered from the marks, so that a top hit by several runs is listed once, which `FindZones`
    // relies on.
    std::vector<unsigned> blocked;
    for (unsigned i = 0; i < isBlocked.size(); ++i) {
        if (isBlocked[i] && tops->areas[i] != RC_NULL_AREA) blocked.push_back(i);
    }
    return blocked;
}

} // namespace engine
