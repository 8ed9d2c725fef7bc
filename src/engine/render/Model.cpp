/*
 * Makes a model's triangles at first use, from its shapes, from the larger model it was cut from,
 * or from a mesh handed in. GetMesh also fills in the bounds and the triangle count, which stay
 * when the mesh is dropped. Buffers uploads the triangles and then drops those that can be
 * rebuilt, and a piece tells its whole, so that the whole can drop its own.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/render/model/MeshBuilder.h"
#include "engine/render/passes/MeshBuffers.h"

namespace engine {

REGISTER_ASSET(Model);

void ModelPiece::Describe(Fields& fields) {
    std::vector<int> counts;
    fields.Required("grid", counts);
    fields.Required("cell", cell);
    // Guards the copy into the three-element grid; 64 a side also keeps CellCount at 262144 or
    // less.
    const bool isSound =
        counts.size() == grid.size() && std::ranges::all_of(counts, [](int n) { return n >= 1 && n <= 64; });
    fields.Check(isSound, "grid takes three counts from 1 to 64");
    if (isSound) std::ranges::copy(counts, grid.begin());
    fields.Check(cell >= 0 && cell < CellCount(), "the grid has no such cell");
}

Model::Model() = default;

Model::Model(Mesh triangles) : mesh(std::move(triangles)) {
    mesh->UpdateBounds();
    bounds = mesh->bounds;
    triangleCount = mesh->TriangleCount();
}

Model::~Model() = default;

void Model::Describe(Fields& fields) {
    root = std::make_unique<Shape>();
    root->Describe(fields);
    root->CollectBones(bones);
    fields.Check(bones.size() <= MaxBones, "a model can have 31 bones at most");
}

const Mesh& Model::GetMesh() const {
    if (mesh) return *mesh;
    if (whole) {
        const IVec3 grid(cut.grid[0], cut.grid[1], cut.grid[2]);
        // Cell 13 of a grid of 2, 3, 4 has x = 13 % 2 = 1, y = 13 / 8 = 1 and z = 13 / 2 % 4 = 2.
        const IVec3 cell(cut.cell % grid.x, cut.cell / (grid.x * grid.z), cut.cell / grid.x % grid.z);
        mesh = whole->GetMesh().Piece(grid, cell);
    } else {
        mesh = root ? MeshBuilder(bones).Build(*root) : Mesh();
    }
    bounds = mesh->bounds;
    triangleCount = mesh->TriangleCount();
    return *mesh;
}

const Bounds& Model::GetBounds() const {
    if (!triangleCount) GetMesh();
    return bounds;
}

std::size_t Model::TriangleCount() const {
    if (!triangleCount) GetMesh();
    return *triangleCount;
}

const Asset<Model>& Model::Piece(const ModelPiece& piece) const {
    // A map keeps its entries in place, so the returned reference stays good as more pieces are
    // added.
    Asset<Model>& known = pieces[piece];
    if (!known) {
        auto made = std::make_shared<Model>();
        made->bones = bones;
        made->whole = this;
        made->cut = piece;
        known = Asset<Model>(std::move(made));
    }
    return known;
}

const MeshBuffers& Model::Buffers() const {
    if (!buffers) {
        buffers = std::make_unique<MeshBuffers>(GetMesh());
        // The device has its own copy, and what the shapes or the whole model make can be made again.
        if (root || whole) mesh.reset();
        if (whole) whole->LetGoOfCutMesh();
    }
    return *buffers;
}

void Model::LetGoOfCutMesh() const {
    const auto isDone = [](const auto& known) {
        // An empty piece counts as done without buffers. A piece not yet cut has no count at all,
        // and so holds the mesh back.
        return known.second->buffers || known.second->triangleCount == std::size_t{0};
    };
    if (root && !buffers && std::ranges::all_of(pieces, isDone)) mesh.reset();
}

} // namespace engine
