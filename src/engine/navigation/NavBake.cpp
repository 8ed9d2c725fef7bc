/*
 * Bakes collected solids into a Detour mesh in which gates can be closed polygon by polygon. The
 * tops of the voxel grid are sorted into zones by the gates over them, and touching zones get
 * different Recast areas, which regions, outlines and polygons do not cross. Each finished polygon
 * is then traced through its region to its zone, and so to its gates. The areas must therefore be
 * marked before the regions are built, and the zones kept until the end.
 */
#include "engine/navigation/NavBake.h"

#include <bitset>
#include <set>

#include <DetourNavMeshBuilder.h>

#include "engine/navigation/Voxels.h"

namespace engine {
namespace {

// In cells.
constexpr int SmallestIsland = 8;
// Smaller regions are merged into a neighbour where Recast can. This is 20 by 20 cells, or 5 by 5
// units with cells of 0.25.
constexpr int SmallestRegion = 400;
constexpr float OutlineError = 1;
constexpr int LongestEdge = 48;
// Multiplied by the cell size before use: one sample a unit with cells of 0.25.
constexpr float HeightSampleSpacing = 4;
constexpr float HeightError = 2;

/// The gates sort the tops into zones: all tops of a zone lie under the same gates.
struct Zones {
    std::vector<int> ofTop;
    /// Zone 0 lies under none.
    std::vector<std::vector<std::size_t>> gates{1};
};

// Takes one gate at a time and moves the tops under it out of their zone into a new one, which has
// the old zone's gates and this one. Say gates 0 and 1 overlap: gate 0 makes zone 1 {0}; gate 1
// then splits zone 0 into zone 2 {1}, and zone 1 into zone 3 {0, 1}. A zone that is covered
// completely keeps its number but has no tops left.
Zones FindZones(Voxels& voxels, std::span<const NavSolid> gateSolids) {
    Zones zones{std::vector<int>(voxels.Tops().spanCount)};
    for (std::size_t gate = 0; gate < gateSolids.size(); ++gate) {
        std::map<int, int> splitOff;
        for (const unsigned top : voxels.TopsBlockedBy(gateSolids[gate])) {
            int& zone = zones.ofTop[top];
            // One new zone for each old zone that this gate touches. Each top comes up once per
            // gate, so a zone made in this round is not split again in it.
            const auto [part, isNew] = splitOff.try_emplace(zone, static_cast<int>(zones.gates.size()));
            if (isNew) {
                zones.gates.push_back(zones.gates[zone]);
                zones.gates.back().push_back(gate);
            }
            zone = part->second;
        }
    }
    return zones;
}

/// For each zone, those before it that it borders on.
std::vector<std::set<int>> FindEarlierNeighbours(const rcCompactHeightfield& tops, const Zones& zones) {
    std::vector<std::set<int>> neighbours(zones.gates.size());
    for (int column = 0; column < tops.width * tops.height; ++column) {
        const rcCompactCell cell = tops.cells[column];
        for (unsigned top = cell.index; top < cell.index + cell.count; ++top) {
            for (int direction = 0; direction < 4; ++direction) {
                const int link = rcGetCon(tops.spans[top], direction);
                if (link == RC_NOT_CONNECTED) continue;
                const int next = column + rcGetDirOffsetX(direction) + rcGetDirOffsetY(direction) * tops.width;
                // A link counts from the first top of the neighbouring column, so that column's
                // start is added to get an index into `ofTop`.
                const int other = zones.ofTop[tops.cells[next].index + link];
                // Only lower numbers are noted, because `MarkAreas` goes through the zones in
                // order and can look up only areas it has already given out.
                if (other < zones.ofTop[top]) neighbours[zones.ofTop[top]].insert(other);
            }
        }
    }
    return neighbours;
}

/// Recast keeps areas apart, but has only six bits to number them. So zones share numbers as countries on a map share
/// colours, and a level may have any number of gates.
void MarkAreas(rcCompactHeightfield& tops, const Zones& zones) {
    std::vector<unsigned char> areaOfZone;
    for (const std::set<int>& neighbours : FindEarlierNeighbours(tops, zones)) {
        std::bitset<RC_WALKABLE_AREA + 1> isTaken;
        for (const int neighbour : neighbours) isTaken[areaOfZone[neighbour]] = true;
        // Takes the highest area that no earlier neighbour has: 63 for zone 0, 62 for a zone that
        // borders it, 61 for one that borders both. The search ends at 0 at the latest, since 0 is
        // never given out and so never taken.
        unsigned char area = RC_WALKABLE_AREA;
        while (isTaken[area]) --area;
        RequireBaked(area != RC_NULL_AREA, "too many obstacles overlap");
        areaOfZone.push_back(area);
    }
    for (int top = 0; top < tops.spanCount; ++top) {
        // Tops that erosion has ruled out must stay out; giving them an area would let the mesh
        // grow back up to the walls.
        if (tops.areas[top] != RC_NULL_AREA) tops.areas[top] = areaOfZone[zones.ofTop[top]];
    }
}

std::unique_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                                    const NavMeshSettings& settings) {
    // A Detour filter passes only polygons that have one of its flags, so one without flags could
    // not be walked on at all.
    std::fill_n(polygons.flags, polygons.npolys, BakedNavMesh::Open);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    // Recast rounds heights up, by half a cell on average, and lifts the points inside a polygon by another cell.
    params.bmin[1] -= polygons.ch / 2;
    // The polygons' corners are counted in cells from `bmin` and moved along with it. These are in
    // world units and need the whole shift here, the half cell and the full one: 0.15 for cells
    // 0.1 high.
    for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= polygons.ch * 1.5f;

    unsigned char* data = nullptr;
    int size = 0;
    // Once `init` succeeds, DT_TILE_FREE_DATA makes the mesh the owner of `data`, which it frees
    // along with its tile.
    auto mesh = std::make_unique<dtNavMesh>();
    RequireBaked(
        dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)),
        "too many polygons");
    return mesh;
}

} // namespace

BakedNavMesh BakeNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings) {
    // Must come before `Voxels`, whose constructor starts its bounds from the first floor.
    RequireBaked(!geometry.floors.empty(), "no solid collider is on a floor layer");
    Voxels voxels(geometry, settings);
    rcCompactHeightfield& tops = voxels.Tops();
    const Zones zones = FindZones(voxels, geometry.gateSolids);
    MarkAreas(tops, zones);

    rcContext context(false);
    const RecastPtr<rcContourSet, rcFreeContourSet> outlines(rcAllocContourSet());
    const RecastPtr<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    const RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> heights(rcAllocPolyMeshDetail());
    // Each step reads what the one before it made, so the chain stops at the first failure.
    RequireBaked(rcBuildDistanceField(&context, tops) &&
                     rcBuildRegions(&context, tops, 0, SmallestIsland, SmallestRegion) &&
                     rcBuildContours(&context, tops, OutlineError, LongestEdge, *outlines) &&
                     rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                     rcBuildPolyMeshDetail(&context, *polygons, tops, HeightSampleSpacing * tops.cs,
                                           HeightError * tops.ch, *heights),
                 "the floors are too intricate");
    RequireBaked(polygons->npolys > 0, "no floor has room to stand on");

    BakedNavMesh baked{ToDetour(*polygons, *heights, settings)};
    // Sized by the shapes, as `gates` may be empty. The polygon lists then still match the shapes
    // by index, and the caller can fill in the obstacles.
    baked.gates.resize(geometry.gateSolids.size());
    for (std::size_t gate = 0; gate < geometry.gates.size(); ++gate) baked.gates[gate].obstacle = geometry.gates[gate];
    std::vector<int> zoneOfRegion(tops.maxRegions + 1);
    // It doesn't matter which top of a region writes last: a region is connected and keeps to one
    // area, and touching zones differ in area, so all its tops are in one zone. Slot 0 collects
    // the tops without a region, which no polygon comes from.
    for (int top = 0; top < tops.spanCount; ++top) zoneOfRegion[tops.spans[top].reg] = zones.ofTop[top];
    // The constant overload of `getTile` is the public one. A reference holds the polygon's index
    // in its lowest bits, so adding `i` gives the tile's polygon `i`.
    const dtPolyRef firstPolygon = baked.mesh->getPolyRefBase(std::as_const(*baked.mesh).getTile(0));
    for (int i = 0; i < polygons->npolys; ++i) {
        for (const std::size_t gate : zones.gates[zoneOfRegion[polygons->regs[i]]])
            baked.gates[gate].polygons.push_back(firstPolygon + i);
    }
    return baked;
}

} // namespace engine
