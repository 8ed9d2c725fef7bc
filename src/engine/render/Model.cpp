#include "engine/render/Model.h"

#include "engine/render/model/MeshBuilder.h"
#include "engine/render/passes/MeshBuffers.h"

namespace engine {

REGISTER_ASSET(Model);

void ModelPiece::Describe(Fields& fields) {
    std::vector<int> counts;
    fields.Required("grid", counts);
    fields.Required("cell", cell);
    const bool isSound =
        counts.size() == grid.size() && std::ranges::all_of(counts, [](int n) { return n >= 1 && n <= 64; });
    fields.Check(isSound, "grid takes three counts from 1 to 64");
    if (isSound) std::ranges::copy(counts, grid.begin());
    fields.Check(cell >= 0 && cell < CellCount(), "the grid has no such cell");
}

Model::Model() = default;

Model::Model(Mesh triangles) : mesh(std::move(triangles)) {
    mesh->UpdateBounds();
}

Model::~Model() = default;

void Model::Describe(Fields& fields) {
    root = std::make_unique<Shape>();
    root->Describe(fields);
    root->CollectBones(bones);
    fields.Check(bones.size() <= MaxBones, "a model can have 31 bones at most");
}

const Mesh& Model::GetMesh() const {
    if (!mesh) mesh = root ? MeshBuilder(bones).Build(*root) : Mesh();
    return *mesh;
}

const Asset<Model>& Model::Piece(const ModelPiece& piece) const {
    Asset<Model>& known = pieces[piece];
    if (!known) {
        const IVec3 grid(piece.grid[0], piece.grid[1], piece.grid[2]);
        const IVec3 cell(piece.cell % grid.x, piece.cell / (grid.x * grid.z), piece.cell / grid.x % grid.z);
        known = Asset<Model>(std::make_shared<Model>(GetMesh().Piece(grid, cell)));
        known->bones = bones;
    }
    return known;
}

const MeshBuffers& Model::Buffers() const {
    if (!buffers) buffers = std::make_unique<MeshBuffers>(GetMesh());
    return *buffers;
}

} // namespace engine
