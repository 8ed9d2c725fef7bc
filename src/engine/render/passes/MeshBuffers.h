#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

/// Neighbouring shapes of a mesh, which a pass that cannot see them leaves out.
struct MeshPart {
    Bounds bounds;
    std::uint32_t solidStart = 0;
    std::uint32_t solidCount = 0;
    std::uint32_t seeThroughStart = 0;
    std::uint32_t seeThroughCount = 0;
};

/// A mesh's triangles in the order in which they are drawn: all solid ones before all see-through ones, and each of
/// those part by part. A mesh that is large and stays in one piece is cut into parts on a grid of cells; one that is
/// small, or that bones or a blend shape bend, is a single part.
struct MeshLayout {
    explicit MeshLayout(const Mesh& mesh);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
    std::size_t solidCount = 0;
    std::size_t seeThroughCount = 0;
};

/// A mesh on the graphics device, with its solid triangles apart from those whose colours are see-through.
class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);

    bool HasSolid() const { return solidCount > 0; }
    bool HasSeeThrough() const { return seeThroughCount > 0; }

    /// Each draws the parts that may lie in the frustum, with the mesh placed in the world by `world`.
    void DrawSolid(const Frustum& frustum, const Mat4& world) const { Draw(false, frustum, world); }
    void DrawSeeThrough(const Frustum& frustum, const Mat4& world) const { Draw(true, frustum, world); }

private:
    void Draw(bool isSeeThrough, const Frustum& frustum, const Mat4& world) const;

    gl::Geometry geometry;
    std::vector<MeshPart> parts;
    std::size_t solidCount = 0;
    std::size_t seeThroughCount = 0;
};

} // namespace engine
