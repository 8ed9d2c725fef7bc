/*
 * Builds models from short written definitions and checks the meshes that come out: volume,
 * facing, bounds, colours, triangle counts and the parts that a large one is split into. Make
 * stores a definition and loads it in the same call, so a fault in it is thrown from there. The
 * expected numbers follow from the geometry of the shapes, so a change to how a shape is built
 * needs them worked out again.
 */
#include "engine/render/Model.h"
#include "engine/render/passes/MeshBuffers.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    Asset<Model> Make(const std::string& definition) {
        // Each call takes a new name, so the same text given twice is built as two models.
        const std::string name = "Made" + std::to_string(++count);
        Define(Model::Folder, name + ": " + definition);
        return Asset<Model>::Load(name);
    }

    /// Right only for a closed surface whose fronts all face outward. It is measured from a point off every axis, so
    /// that a missing face shows.
    static float Volume(const Mesh& mesh) {
        float sum = 0;
        const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 4, 5); };
        // Each triangle spans a tetrahedron with the origin. Its triple product is six times the
        // volume, positive or negative by the way the triangle faces, so in a closed surface what
        // lies outside cancels out.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            sum += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
        return sum / 6;
    }

    int count = 0;
};

// The bevelled box starts from 8. Each of its 12 edges loses a prism of section 0.125 and length
// 1, and each of its 8 corners loses 5/6 of a cube of 0.125, which leaves about 5.67.
TEST_F(ModelTest, EveryFormIsClosedAndFacesOutward) {
    // With four sides, a radius of 1 makes a square of area 2.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, bevel: 0.5}", 8 - 12 * 0.125f - 8 * 0.125f * 5 / 6},
        {"{box: 2, taper: [1, 0], lean: [3, 1]}", 4},
        {"{cylinder: [1, 3], sides: 4}", 6},
        {"{cylinder: [1, 3], sides: 3, arc: 270}", 4.5f},
        {"{cone: [1, 3], sides: 4}", 2},
        {"{sphere: 1, sides: 64}", 4.18f},
        {"{dome: [1, 2, 1], sides: 64, arc: 180}", 2.09f},
        {"{capsule: [1, 4], sides: 64}", 10.45f},
        {"{rock: 1, rough: 0}", 2.536f},
        {"{rock: 1, rough: 0, detail: 3}", 4.16f},
        {"{torus: [2, 0.5], sides: 64, rings: 4}", 6.27f},
        {"{torus: [2, 0.5], sides: 64, rings: 4, arc: 90}", 1.57f},
        {"{lathe: [[1, 2], [1, 0]], sides: 4}", 4},
        {"{lathe: [[2, 0], [2, 2], [1, 2], [1, 1]], sides: 4}", 14},
        {"{slab: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], thickness: 2}", 6},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], thickness: 1}", 3},
        {"{slab: [[0, 0], [2, 0], [2, 2], [0, 2]], thickness: 2, bevel: 1}", 8.0f / 3},
        {"{tube: [[0, 0, 0, 1], [0, 0, 2, 1], [0, 0, 5, 0]], sides: 4}", 6},
        {"{box: 1, at: 2, mirror: xz}", 4},
        {"{box: 1, scale: [-2, 1, 1]}", 2},
    };
    // An arc of 270 degrees in three sides is three triangles of area 0.5, times a height of 3.
    // The torus with four rings has a square section of 0.5 along a circle of 12.57. The second
    // lathe is 8 * 2 less a hollow of 2 * 1. The tube is 2 * 2 for its straight part and 2 * 3 / 3
    // for its tip. The extruded outline runs the other way round from the slab's, and a negative
    // scale turns triangles over, yet they must still face outward.
    for (const auto& [definition, volume] : cases) {
        const Mesh& mesh = Make(definition)->GetMesh();
        EXPECT_NEAR(Volume(mesh), volume, 0.02f) << definition;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
            const Vec3 front = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Compares the winding with the stored normal. A triangle without area gives 0 and
            // passes.
            ASSERT_GE(Dot(front, corner(0).normal), -1e-6f) << definition;
        }
    }
}

TEST_F(ModelTest, PosesAndPatternsPutCopiesWhereThePageSays) {
    Define(Model::Folder, "Post: {params: {height: 1}, box: [1, $height, 1], on: 0}");
    const struct {
        const char* definition;
        std::size_t shapes;
        Vec3 min, max;
    } cases[] = {
        {"{box: [1, 2, 4], turn: [0, 90, 0], on: [1, 5, 0]}", 1, {-1, 5, -0.5f}, {3, 7, 0.5f}},
        {"{extrude: [[0, 0], [2, 0], [0, 3]], thickness: 1}", 1, {0, 0, -0.5f}, {2, 3, 0.5f}},
        {"{box: 1, row: {count: 3, step: [2, 0, 0], grow: 2}}", 3, {-2.5f, -2, -2}, {4, 2, 2}},
        {"{box: 1, grid: {count: [3, 1, 3], step: 2, within: 2}}", 5, {-2.5f, -0.5f, -2.5f}, {2.5f, 0.5f, 2.5f}},
        {"{box: [1, 1, 2], ring: {count: 2, radius: 3, arc: 90}}", 2, {-0.5f, -0.5f, -0.5f}, {4, 0.5f, 4}},
        {"{box: 1, row: {count: 2, step: [9, 0, 0]}, ring: {count: 4, radius: 1}}", 8, {-5, -0.5f, -5}, {5, 0.5f, 5}},
        {"{at: [10, 0, 0], shapes: [{box: 2, at: [3, 0, 0], mirror: x}]}", 2, {6, -1, -1}, {14, 1, 1}},
        {"{model: {like: Post, with: {height: 3}}, copies: [[0, 0, 0], {at: [4, 0, 0], scale: 2}]}",
         2,
         {-0.5f, 0, -1},
         {5, 6, 1}},
    };
    // The row that grows by 2 has boxes of 1, 2 and 4 at -2, 0 and 2, so it spans -2.5 to 4. The
    // grid within 2 loses its four corners, which are 2.83 away, and keeps 5 of 9. The ring turns
    // its boxes with it: the long side points along z at the first and along x at the second. The
    // mirrored box goes from 13 to 7, as the mirror stands at its parent's 10.
    for (const auto& c : cases) {
        const Mesh& mesh = Make(c.definition)->GetMesh();
        EXPECT_EQ(mesh.shapeEnds.size(), c.shapes) << c.definition;
        EXPECT_THAT(mesh.bounds.Min(), IsNear(c.min)) << c.definition;
        EXPECT_THAT(mesh.bounds.Max(), IsNear(c.max)) << c.definition;
    }
}

TEST_F(ModelTest, ChanceIsFixedByTheSeed) {
    const std::string rocks = "{rock: 1, scatter: {count: 5, radius: 9}, jitter: {scale: 0.5}";
    const Vec3 first = Make(rocks + "}")->GetMesh().bounds.extents;
    // Draws from the shared random numbers in between, which must not change the next model.
    Random::Value();
    EXPECT_EQ(Make(rocks + "}")->GetMesh().bounds.extents, first);
    EXPECT_NE(Make(rocks + ", seed: 1}")->GetMesh().bounds.extents, first);
}

TEST_F(ModelTest, PaintIsHandedDownAndGraded) {
    const Mesh& mesh =
        Make("{color: '#ff0000', shapes: [{box: 2, bottom: '#0000ff', top: '#00ff00', open: true}]}")->GetMesh();
    EXPECT_EQ(mesh.TriangleCount(), 10u);
    // Open, a bevelled box loses its bevel below too, which no camera that looks down sees.
    EXPECT_EQ(Make("{box: 2, bevel: 0.5}")->GetMesh().TriangleCount(), 44u);
    // The closed form has 12 triangles on faces, 24 on edges and 8 on corners. Open, it loses 2, 8
    // and 4 of them at the bottom, and its sides must run down to -1 to fill the gap.
    const Mesh& open = Make("{box: 2, bevel: 0.5, open: true}")->GetMesh();
    EXPECT_EQ(open.TriangleCount(), 30u);
    EXPECT_NEAR(open.bounds.Min().y, -1, 0.001f);
    for (const MeshVertex& vertex : open.vertices) EXPECT_GT(vertex.normal.y, -0.1f);
    for (const MeshVertex& vertex : mesh.vertices) {
        // The top colour goes to the face that looks up. The sides grade from the red of the
        // parent at their upper corners to the blue at their lower ones.
        const Color expected = vertex.normal.y > 0.5f  ? Color{0, 1, 0}
                               : vertex.position.y > 0 ? Color{1, 0, 0}
                                                       : Color{0, 0, 1};
        EXPECT_THAT(vertex.color.ToColor(), IsColor(expected));
    }
}

TEST_F(ModelTest, PiecesShareOutEveryShapeOnce) {
    const Asset<Model> model = Make("{box: 1, grid: {count: [4, 1, 6], step: 1}}");
    // The 24 boxes fall into 2 * 3 cells of 4 each.
    for (int cell = 0; cell < 6; ++cell) EXPECT_NEAR(Volume(model->Piece({{2, 1, 3}, cell})->GetMesh()), 4, 0.01f);
    // Cells count along x first: cell 1 is the right half of the first third in z, with boxes at x
    // 0.5 and 1.5 and z -2.5 and -1.5.
    EXPECT_THAT(model->Piece({{2, 1, 3}, 1})->GetMesh().bounds.center, IsNear({1, 0, -2}));
}

TEST_F(ModelTest, ALargeModelIsLaidOutInPartsThatKeepEveryTriangleOnce) {
    // 100 solid and 100 see-through boxes over 15 by 15.
    const Mesh& mesh = Make(R"({shapes: [{box: 1, grid: {count: [10, 1, 10], step: 1.5}},
                                         {box: 1, at: [0, 2, 0], grid: {count: [10, 1, 10], step: 1.5}, color: "#ffffff80"}]})")
                           ->GetMesh();
    const MeshLayout layout(mesh);
    // Five by five cells, each with two by two boxes of both kinds. A part keeps its solid and its
    // see-through indices in separate runs.
    EXPECT_EQ(layout.parts.size(), 25u);
    EXPECT_EQ(layout.solidCount, 100u * 36);
    EXPECT_EQ(layout.seeThroughCount, 100u * 36);
    // Sets that count repeats, so a corner that is lost or laid out twice makes them differ.
    std::multiset<std::tuple<float, float, float>> before;
    std::multiset<std::tuple<float, float, float>> after;
    for (const std::uint32_t i : mesh.indices) {
        const Vec3 p = mesh.vertices[i].position;
        before.emplace(p.x, p.y, p.z);
    }
    for (const MeshPart& part : layout.parts) {
        const auto check = [&](std::uint32_t start, std::uint32_t count, bool isSolid) {
            for (std::uint32_t i = start; i < start + count; ++i) {
                const MeshVertex& vertex = layout.vertices[layout.indices[i]];
                EXPECT_TRUE(part.bounds.Contains(vertex.position));
                EXPECT_EQ(vertex.color.a == 255, isSolid);
                after.emplace(vertex.position.x, vertex.position.y, vertex.position.z);
            }
        };
        // Two boxes 1.5 apart are 2.5 wide, a half extent of 1.25; a part that gathered distant
        // boxes would go beyond the limit.
        EXPECT_LT(part.bounds.extents.x, 2.5f);
        check(part.solidStart, part.solidCount, true);
        check(part.seeThroughStart, part.seeThroughCount, false);
    }
    EXPECT_EQ(after, before);

    // Small, bent by bones, or empty: one part or none.
    EXPECT_EQ(MeshLayout(Make("{box: 1}")->GetMesh()).parts.size(), 1u);
    EXPECT_EQ(MeshLayout(Make("{box: 1, grid: {count: [10, 1, 10], step: 1.5}, bone: Head}")->GetMesh()).parts.size(),
              1u);
    EXPECT_TRUE(MeshLayout(Mesh{}).parts.empty());
}

TEST_F(ModelTest, FaultsAreReportedWithTheirReason) {
    // Names itself as a part, so loading has to notice the circle instead of following it without
    // end.
    Define(Model::Folder, "Snake: {shapes: [{model: Snake}]}");
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, sphere: 1}", "exactly one"},  {"{shapes: [{color: white}]}", "exactly one"},
        {"{box: 1, sides: 5}", "sides"},         {"{cone: [0, 1]}", "above 0"},
        {"{lathe: [[1, 1]]}", "too few points"}, {"{box: 1, grid: {count: 1000, step: 1}}", "at most"},
        {"{model: Snake}", "includes itself"},
    };
    for (const auto& [definition, reason] : cases) {
        // Each definition is built inside the lambda, as the matcher has to call it to catch what
        // it throws.
        EXPECT_THAT([&] { Make(definition); }, ThrowsMessage<ContentError>(HasSubstr(reason))) << definition;
    }
}

} // namespace
} // namespace engine
