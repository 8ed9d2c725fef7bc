#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

/// A mesh on the graphics device, with its solid triangles apart from those whose colours are see-through.
class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);

    bool HasSolid() const { return solidCount > 0; }
    bool HasSeeThrough() const { return seeThroughCount > 0; }

    void DrawSolid() const { geometry.Draw(0, solidCount); }
    void DrawSeeThrough() const { geometry.Draw(solidCount, seeThroughCount); }

private:
    gl::Geometry geometry;
    std::size_t solidCount = 0;
    std::size_t seeThroughCount = 0;
};

} // namespace engine
