/*
 * Joins, transforms and splits meshes in memory. Vertices, indices and shape ends refer to one
 * another by position, so whatever moves one of them has to shift the others. Append and Transform
 * leave the bounds alone, and Piece relies on them, so UpdateBounds has to run before a changed
 * mesh is split.
 */
#include "engine/render/Mesh.h"

#include <limits>
#include <span>

#include <glm/mat3x3.hpp>

namespace engine {

namespace {
constexpr float Huge = std::numeric_limits<float>::max();
}

void Mesh::Append(const Mesh& other) {
    // Both counts are taken before anything is added. Appended to a mesh of 100 vertices, index 5
    // becomes 105.
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(firstVertex + index);
    for (const std::uint32_t end : other.shapeEnds) shapeEnds.push_back(firstIndex + end);
}

void Mesh::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // Cofactors are the inverse transpose times the determinant. They keep normals upright under
    // uneven scale and, needing no division, also work for a matrix that flattens.
    const glm::mat3 cofactors(Cross(linear[1], linear[2]), Cross(linear[2], linear[0]), Cross(linear[0], linear[1]));
    for (MeshVertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.morph = linear * vertex.morph;
        // A mirroring matrix has a negative determinant, which would turn the normals inward;
        // negating them first cancels that.
        const Vec3 normal = cofactors * (mirrors ? -vertex.normal : vertex.normal);
        // A normal that collapses to nothing keeps its old value instead of being divided by zero.
        if (const float length = Length(normal); length > 0) vertex.normal = normal / length;
    }
    if (!mirrors) return;
    // Mirroring reverses the winding, so two corners of each triangle trade places to keep fronts
    // clockwise.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::UpdateBounds() {
    Vec3 min(Huge);
    Vec3 max(-Huge);
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = vertices.empty() ? Bounds{} : Bounds::FromCorners(min, max);
}

Mesh Mesh::Piece(IVec3 grid, IVec3 cell) const {
    Mesh piece;
    // A flat mesh has no extent along one axis; the minimum avoids a division by zero there.
    const Vec3 cellSize = glm::max(bounds.extents * 2.0f / Vec3(grid), MinDirectionLength);
    std::uint32_t begin = 0;
    for (const std::uint32_t end : shapeEnds) {
        const std::span shape(indices.begin() + begin, indices.begin() + end);
        begin = end;
        Vec3 min(Huge);
        Vec3 max(-Huge);
        for (const std::uint32_t index : shape) {
            min = glm::min(min, vertices[index].position);
            max = glm::max(max, vertices[index].position);
        }
        const IVec3 home = ((min + max) * 0.5f - bounds.Min()) / cellSize;
        // Clamping keeps a centre on the upper edge: over 0 to 10 in 5 cells, a centre at 10 gives
        // 5 and goes to cell 4. Each shape thus lands in exactly one cell. Empty shapes have no
        // smallest index and are skipped.
        if (shape.empty() || glm::clamp(home, IVec3(0), grid - 1) != cell) continue;

        // A shape's vertices lie side by side.
        const auto [first, last] = std::ranges::minmax(shape);
        const auto start = static_cast<std::uint32_t>(piece.vertices.size());
        piece.vertices.insert(piece.vertices.end(), vertices.begin() + first, vertices.begin() + last + 1);
        // If the shape's lowest index is 40 and the piece already has 10 vertices, index 42
        // becomes 12.
        for (const std::uint32_t index : shape) piece.indices.push_back(start + index - first);
        piece.shapeEnds.push_back(static_cast<std::uint32_t>(piece.indices.size()));
    }
    piece.UpdateBounds();
    return piece;
}

} // namespace engine
