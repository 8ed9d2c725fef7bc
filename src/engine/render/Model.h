#pragma once

#include <map>
#include <memory>

#include "engine/content/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuffers;
struct Shape;

/// One cell of a grid laid over a model's bounds. It holds the shapes whose centres fall into it.
struct ModelPiece {
    std::array<int, 3> grid{1, 1, 1};
    /// Counts along x first, then z, then y.
    int cell = 0;

    void Describe(Fields& fields);
    int CellCount() const { return grid[0] * grid[1] * grid[2]; }
    auto operator<=>(const ModelPiece&) const = default;
};

/// A thing to look at, made of coloured shapes: see docs/content/models.md. Its triangles are made at first use.
class Model {
public:
    static constexpr std::string_view Folder = "models";
    static constexpr std::size_t MaxBones = 31;

    Model();
    explicit Model(Mesh mesh);
    ~Model();

    void Describe(Fields& fields);

    /// Needs no graphics device. Once the model is on the device its triangles are let go of where they can be made
    /// again, and then the next call makes them anew: hold the result no longer than the call that asked for it.
    const Mesh& GetMesh() const;
    /// Without making the triangles again.
    const Bounds& GetBounds() const;
    std::size_t TriangleCount() const;
    /// The names of the nodes that move its shapes.
    const std::vector<std::string>& Bones() const { return bones; }

    /// A model of just that piece, where it lies in the whole; it may be empty. Pieces are made once and shared.
    const Asset<Model>& Piece(const ModelPiece& piece) const;

    /// For the renderer.
    const MeshBuffers& Buffers() const;

private:
    friend class MeshBuilder;
    friend struct Shape;

    /// Once every piece cut so far is on the device, the whole's triangles are no longer needed.
    void LetGoOfCutMesh() const;

    std::unique_ptr<Shape> root;
    std::vector<std::string> bones;
    /// For a piece: the model it is cut from, and where.
    const Model* whole = nullptr;
    ModelPiece cut;
    mutable std::optional<Mesh> mesh;
    mutable Bounds bounds;
    mutable std::optional<std::size_t> triangleCount;
    mutable std::map<ModelPiece, Asset<Model>> pieces;
    mutable std::unique_ptr<MeshBuffers> buffers;
};

} // namespace engine
