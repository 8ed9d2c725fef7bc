#include "engine/render/passes/MeshBuffers.h"

namespace engine {

using Type = gl::Attribute::Type;

MeshBuffers::MeshBuffers(const Mesh& mesh)
    : geometry(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)},
                                    {3, offsetof(MeshVertex, normal)},
                                    {3, offsetof(MeshVertex, morph)},
                                    {4, offsetof(MeshVertex, color), Type::UnitByte},
                                    {3, offsetof(MeshVertex, glow), Type::UnitByte}}) {
    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> seeThrough;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        const bool isSolid = std::all_of(corner, corner + 3, [&](auto i) { return mesh.vertices[i].color.a == 255; });
        auto& list = isSolid ? solid : seeThrough;
        list.insert(list.end(), corner, corner + 3);
    }
    solidCount = solid.size();
    seeThroughCount = seeThrough.size();
    solid.insert(solid.end(), seeThrough.begin(), seeThrough.end());
    geometry.SetVertices(mesh.vertices);
    geometry.SetIndices(solid);
}

} // namespace engine
