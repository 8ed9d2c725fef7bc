/*
 * Rearranges a mesh for the graphics device so that parts outside the view can be skipped.
 * MeshLayout sorts the mesh's shapes into a grid of cells and makes a part of each cell in use,
 * with its vertices side by side. The index list holds the solid triangles of each part in turn
 * and then the see-through ones, so either kind is one unbroken range. MeshBuffers uploads this,
 * and Draw picks the ranges that the frustum touches.
 */
#include "engine/render/passes/MeshBuffers.h"

#include <limits>
#include <span>

namespace engine {

namespace {

using Type = gl::Attribute::Type;

/// About a quarter of an island: the view's edges cut through the islands beside the one in the middle.
constexpr float PartSize = 3.5f;
// Holds a mesh to 6 * 6 * 6 = 216 parts, however large it is.
constexpr int MostPartsAlong = 6;
/// Below this a mesh is not worth cutting.
constexpr std::size_t FewestTrianglesToCut = 500;

/// One shape of a mesh: its indices, and the vertices that they use, which lie side by side.
struct ShapeSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    std::uint32_t firstVertex = 0;
    // Inclusive, unlike `end`, hence the + 1 where the vertices are copied.
    std::uint32_t lastVertex = 0;
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

// Bones and morphs move vertices away from where the mesh was measured, so bounds of single parts
// could not be relied on for culling.
bool Bends(const Mesh& mesh) {
    return std::ranges::any_of(mesh.vertices, [](const MeshVertex& v) { return v.bone != 0 || v.morph != Vec3(); });
}

IVec3 CellsFor(const Mesh& mesh) {
    if (mesh.TriangleCount() < FewestTrianglesToCut || Bends(mesh)) return IVec3(1);
    const Vec3 size = mesh.bounds.extents * 2.0f;
    // A size of 10 by 2 by 10 gives 3 by 1 by 3 cells. A flat side comes to 0 and is raised to one
    // cell.
    return glm::clamp(IVec3(glm::ceil(size / PartSize)), IVec3(1), IVec3(MostPartsAlong));
}

} // namespace

MeshLayout::MeshLayout(const Mesh& mesh) {
    std::vector<ShapeSpan> shapes;
    std::uint32_t begin = 0;
    for (const std::uint32_t end : mesh.shapeEnds) {
        // A shape without indices has no smallest or largest vertex to look for below.
        if (end == begin) continue;
        ShapeSpan& shape = shapes.emplace_back(ShapeSpan{.begin = begin, .end = end});
        const std::span corners(mesh.indices.begin() + begin, mesh.indices.begin() + end);
        const auto [first, last] = std::ranges::minmax(corners);
        shape.firstVertex = first;
        shape.lastVertex = last;
        for (const std::uint32_t i : corners) {
            shape.min = glm::min(shape.min, mesh.vertices[i].position);
            shape.max = glm::max(shape.max, mesh.vertices[i].position);
        }
        begin = end;
    }
    // Indices past the last shape's end, as a mesh made in code may have, make a shape of their own.
    if (begin < mesh.indices.size()) {
        // Which vertices these use is not worked out: the whole range is taken, with the whole
        // mesh's bounds. A mesh without shapeEnds goes this way entirely.
        ShapeSpan& rest = shapes.emplace_back(
            ShapeSpan{.begin = begin, .end = static_cast<std::uint32_t>(mesh.indices.size()), .firstVertex = 0});
        rest.lastVertex = mesh.vertices.empty() ? 0 : static_cast<std::uint32_t>(mesh.vertices.size()) - 1;
        rest.min = mesh.bounds.Min();
        rest.max = mesh.bounds.Max();
    }

    const IVec3 cells = CellsFor(mesh);
    // The floor keeps a flat mesh from dividing by zero.
    const Vec3 cellSize = glm::max(mesh.bounds.extents * 2.0f / Vec3(cells), MinDirectionLength);
    const int cellCount = cells.x * cells.y * cells.z;
    // Points into `shapes`, which must not grow from here on.
    std::vector<std::vector<const ShapeSpan*>> byCell(static_cast<std::size_t>(cellCount));
    for (const ShapeSpan& shape : shapes) {
        const IVec3 cell =
            glm::clamp(IVec3(((shape.min + shape.max) * 0.5f - mesh.bounds.Min()) / cellSize), IVec3(0), cells - 1);
        // x runs fastest, then z, then y. In a grid of 3 by 2 by 3, cell (1, 1, 2) is 1 + 3 * (2 +
        // 3 * 1) = 16.
        const int number = cell.x + cells.x * (cell.z + cells.z * cell.y);
        byCell[static_cast<std::size_t>(number)].push_back(&shape);
    }

    // Vertices go part by part too, so that each part's lie together.
    std::vector<std::uint32_t> seeThrough;
    for (const std::vector<const ShapeSpan*>& cell : byCell) {
        if (cell.empty()) continue;
        MeshPart& part = parts.emplace_back();
        part.solidStart = static_cast<std::uint32_t>(indices.size());
        // Counted within `seeThrough` for now, and shifted once the number of solid indices is
        // known.
        part.seeThroughStart = static_cast<std::uint32_t>(seeThrough.size());
        Vec3 min{std::numeric_limits<float>::max()};
        Vec3 max{std::numeric_limits<float>::lowest()};
        for (const ShapeSpan* shape : cell) {
            min = glm::min(min, shape->min);
            max = glm::max(max, shape->max);
            // May wrap below zero, which unsigned arithmetic undoes when it is added. With 10
            // vertices so far and firstVertex 40, index 42 becomes 12.
            const auto moved = static_cast<std::uint32_t>(vertices.size()) - shape->firstVertex;
            vertices.insert(vertices.end(), mesh.vertices.begin() + shape->firstVertex,
                            mesh.vertices.begin() + shape->lastVertex + 1);
            // One or two indices left over at the end of a shape make no triangle and are dropped.
            for (std::uint32_t i = shape->begin; i + 2 < shape->end; i += 3) {
                const auto corners = std::span(mesh.indices).subspan(i, 3);
                // A single corner that is not fully opaque makes the whole triangle see-through.
                const bool isSolid =
                    std::ranges::all_of(corners, [&](std::uint32_t c) { return mesh.vertices[c].color.a == 255; });
                for (const std::uint32_t c : corners) (isSolid ? indices : seeThrough).push_back(c + moved);
            }
        }
        part.bounds = Bounds::FromCorners(min, max);
        part.solidCount = static_cast<std::uint32_t>(indices.size()) - part.solidStart;
        part.seeThroughCount = static_cast<std::uint32_t>(seeThrough.size()) - part.seeThroughStart;
    }
    // Both counts are taken before the lists are joined, as solidCount is also where the
    // see-through indices start. With 900 solid indices, a part's start of 30 becomes 930.
    solidCount = indices.size();
    seeThroughCount = seeThrough.size();
    for (MeshPart& part : parts) part.seeThroughStart += static_cast<std::uint32_t>(solidCount);
    indices.insert(indices.end(), seeThrough.begin(), seeThrough.end());
}

MeshBuffers::MeshBuffers(const Mesh& mesh)
    : geometry(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)},
                                    {3, offsetof(MeshVertex, normal)},
                                    {3, offsetof(MeshVertex, morph)},
                                    {4, offsetof(MeshVertex, color), Type::UnitByte},
                                    {3, offsetof(MeshVertex, glow), Type::UnitByte}}) {
    // Needed just until the upload; the parts and counts are kept for Draw.
    MeshLayout layout(mesh);
    geometry.SetVertices(layout.vertices);
    geometry.SetIndices(layout.indices);
    parts = std::move(layout.parts);
    solidCount = layout.solidCount;
    seeThroughCount = layout.seeThroughCount;
}

void MeshBuffers::Draw(bool isSeeThrough, const Frustum& frustum, const Mat4& world) const {
    // A single part is drawn without a test. Meshes that bend rely on this, as their part's bounds
    // are those of the resting pose.
    if (parts.size() == 1) {
        isSeeThrough ? geometry.Draw(solidCount, seeThroughCount) : geometry.Draw(0, solidCount);
        return;
    }
    // Parts that are seen one after another are drawn together.
    std::size_t start = 0;
    std::size_t count = 0;
    for (const MeshPart& part : parts) {
        const std::size_t first = isSeeThrough ? part.seeThroughStart : part.solidStart;
        const std::size_t size = isSeeThrough ? part.seeThroughCount : part.solidCount;
        if (size == 0 || !frustum.Intersects(part.bounds.Transformed(world))) continue;
        // Ranges of (0, 300), (300, 200) and (600, 100), as start and count, become two draws: (0,
        // 500) and (600, 100). Parts with nothing of this kind are skipped above without ending a
        // run, as they take up no indices.
        if (count > 0 && start + count != first) geometry.Draw(start, std::exchange(count, 0));
        if (count == 0) start = first;
        count += size;
    }
    // The last run is still waiting here; its count is 0 if no part was in view.
    geometry.Draw(start, count);
}

} // namespace engine
