#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    /// Where the blend shape at full weight moves it, relative to `position`.
    Vec3 morph;
    Rgba8 color;
    /// From 0, lit, to 255, shown in its own colour whatever the light.
    std::uint8_t glow = 0;
    /// 0 for none, else one more than its place in the model's bones.
    std::uint8_t bone = 0;
    /// From 0 to 255: how much it takes the material's tint.
    std::uint8_t dye = 255;
};

/// Coloured triangles in memory. Fronts are clockwise as seen, so `Cross(b - a, c - a)` points outward.
struct Mesh {
    std::vector<MeshVertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
    /// Where each shape's indices end.
    std::vector<std::uint32_t> shapeEnds;
    Bounds bounds;

    std::size_t TriangleCount() const { return indices.size() / 3; }

    void Append(const Mesh& other);
    /// Also right for a matrix that mirrors. It leaves `bounds` as they are.
    void Transform(const Mat4& matrix);
    void UpdateBounds();
    /// The shapes whose centres fall into one cell of a grid over the bounds.
    Mesh Piece(IVec3 grid, IVec3 cell) const;
};

} // namespace engine
