/*
 * Turns a tree of shapes into one mesh. Build starts at the root, BuildCopies settles the style
 * and repeats the shape, and BuildBody either triangulates a solid or calls BuildCopies again for
 * a model or for parts. Style travels down the tree by value, while poses, morphs, paint and
 * mirroring are applied to finished meshes on the way back up. Each BuildCopies call has its own
 * generator, seeded from the shape and from a number its parent drew, so changing the order of
 * draws changes how a model looks.
 */
#include "engine/render/model/MeshBuilder.h"

namespace engine {

namespace {

// Cosines of angles between normals.
constexpr float SmoothCrease = 0.34f;
constexpr float LooksUp = 0.6f;
constexpr float LooksDown = -0.95f;
constexpr float SameDirection = 0.9995f;

Color Brightened(Color color, float change) {
    return (color * (1 + change)).WithAlpha(color.a);
}

// A face without area has no direction; up takes its place so that no division by zero reaches the
// normals.
Vec3 Direction(Vec3 v) {
    return Length(v) > 0 ? v / Length(v) : axis::Up;
}

/// Replaces each face that roughening has bent by its triangles, which then catch the light one by one.
void SplitBentFaces(Polyhedron& solid) {
    for (Polyhedron::Face& face : std::exchange(solid.faces, {})) {
        std::vector<Polyhedron::Face> fan;
        for (std::size_t i = 2; i < face.size(); ++i) fan.push_back({face[0], face[i - 1], face[i]});
        const Vec3 normal = Direction(solid.AreaNormal(face));
        const bool isFlat = std::ranges::all_of(fan, [&](const Polyhedron::Face& triangle) {
            const Vec3 own = solid.AreaNormal(triangle);
            return std::abs(Dot(own, normal)) >= Length(own) * SameDirection;
        });
        if (isFlat) fan = {std::move(face)};
        solid.faces.insert(solid.faces.end(), fan.begin(), fan.end());
    }
}

void Paint(Mesh& mesh, const Shape& shape, float brightness) {
    if (!shape.top && !shape.bottom && brightness == 0) return;
    mesh.UpdateBounds();
    const float height = std::max(mesh.bounds.extents.y * 2, MinDirectionLength);
    for (MeshVertex& vertex : mesh.vertices) {
        Color color = vertex.color.ToColor();
        // The lowest vertex gets the bottom colour and the highest keeps its own: in a mesh from y
        // 0 to 2, a vertex at 0.5 is three quarters bottom colour. The top colour then replaces
        // this blend, and brightness comes last.
        if (shape.bottom) color = Lerp(*shape.bottom, color, (vertex.position.y - mesh.bounds.Min().y) / height);
        if (shape.top && vertex.normal.y > LooksUp) color = *shape.top;
        vertex.color = Rgba8::From(Brightened(color, brightness));
    }
}

void AddMorph(Mesh& mesh, const Mat4& change) {
    for (MeshVertex& vertex : mesh.vertices) {
        // morph is an offset from position, so the change acts on the already morphed place, and
        // the morphs of nested shapes build on one another.
        vertex.morph = Vec3(change * Vec4(vertex.position + vertex.morph, 1)) - vertex.position;
    }
}

int NextSeed(RandomGenerator& random) {
    return random.IntBelow(0, 1 << 30);
}

} // namespace

Mesh MeshBuilder::Build(const Shape& root) const {
    Mesh mesh = BuildCopies(root, {}, 0);
    // When no part is marked for dye, the whole mesh takes it.
    if (std::ranges::none_of(mesh.vertices, &MeshVertex::dye)) {
        for (MeshVertex& vertex : mesh.vertices) vertex.dye = 255;
    }
    mesh.vertices.shrink_to_fit();
    mesh.UpdateBounds();
    return mesh;
}

Mesh MeshBuilder::BuildCopies(const Shape& shape, Style style, int seed) const {
    // Taken before the shape's own bone replaces it, because mirroring needs the bone of the
    // group.
    const std::uint8_t groupBone = style.bone;
    style.glow = shape.glow.value_or(style.glow);
    style.facets = shape.facets.value_or(style.facets);
    style.smooth = shape.smooth.value_or(style.smooth);
    style.open = shape.open.value_or(style.open);
    style.dye = shape.dye.value_or(style.dye);
    if (!shape.bone.empty()) style.bone = BoneNumber(shape.bone);

    // The parent's number is below 2^30 and stays in the low half, so it cannot disturb the
    // shape's own seed in the high half.
    RandomGenerator random(static_cast<std::uint64_t>(seed) + (static_cast<std::uint64_t>(shape.seed) << 32));
    const int colorCount = static_cast<int>(shape.colors.size());
    Mesh all;
    int number = 0;
    for (const Mat4& place : shape.copies.Arrange(random)) {
        if (colorCount > 0)
            style.color = shape.colors[shape.cycle ? number++ % colorCount : random.IntBelow(0, colorCount)];
        Mesh copy = BuildBody(shape, style, random);
        Vec3 foot;
        // The body is first set down on y = 0, so that the scale and turn that follow work about
        // its foot.
        if (shape.stands) {
            copy.UpdateBounds();
            foot.y = copy.bounds.Min().y;
        }
        copy.Transform(Compose({}, Euler(shape.pose.turn), shape.pose.scale) * ShapePose{.at = -foot}.Matrix());
        if (shape.morph) AddMorph(copy, shape.morph->Matrix());
        // Read from the right: jitter acts about the copy's own origin, the pattern places the
        // copy, and the shape's place moves the whole pattern. The shape's turn and scale were
        // applied earlier and so leave the pattern as it is.
        copy.Transform(ShapePose{.at = shape.pose.at}.Matrix() * place * shape.copies.Jitter(random));
        Paint(copy, shape, shape.vary * random.Range(-1, 1));
        all.Append(copy);
    }

    using enum Shape::Mirror;
    // With xz the second mirroring also copies the first image, which makes four in all.
    if (shape.mirror == x || shape.mirror == xz) AddMirrorImage(all, {-1, 1, 1}, groupBone);
    if (shape.mirror == y) AddMirrorImage(all, {1, -1, 1}, groupBone);
    if (shape.mirror == z || shape.mirror == xz) AddMirrorImage(all, {1, 1, -1}, groupBone);
    return all;
}

Mesh MeshBuilder::BuildBody(const Shape& shape, const Style& style, RandomGenerator& random) const {
    // A solid takes precedence over a model, and a model over parts.
    if (shape.solid.FormCount() > 0) return Triangulate(shape.solid.Build(random, style.open), style, random);
    if (shape.model) return BuildCopies(*shape.model->root, style, NextSeed(random));
    Mesh group;
    // Each part draws a seed, so equal parts can differ, and a part put in before others changes
    // the seeds of those after it.
    for (const Shape& part : shape.shapes) group.Append(BuildCopies(part, style, NextSeed(random)));
    return group;
}

Mesh MeshBuilder::Triangulate(Polyhedron solid, const Style& style, RandomGenerator& random) {
    if (!style.smooth) SplitBentFaces(solid);
    std::vector<Vec3> normals;
    std::vector<std::vector<std::size_t>> facesAt(solid.points.size());
    for (const Polyhedron::Face& face : solid.faces) {
        for (const int point : face) facesAt[point].push_back(normals.size());
        normals.push_back(Direction(solid.AreaNormal(face)));
    }
    // Averages the faces at a point that lean less than about 70 degrees from the given one. The
    // 30 degrees between the sides of a twelve-sided tube are smoothed, while the right angles of
    // a box stay sharp.
    const auto smoothNormal = [&](int point, Vec3 faceNormal) {
        Vec3 sum;
        for (const std::size_t other : facesAt[point]) {
            if (Dot(normals[other], faceNormal) > SmoothCrease) sum += normals[other];
        }
        return Direction(sum);
    };

    Mesh mesh;
    // The vertex last made at each point, which the next face shares if it can.
    std::vector<std::optional<std::uint32_t>> madeAt(solid.points.size());
    std::vector<std::uint32_t> corners;
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        // Drawn before the skip below, so that a face left out does not change the tint of the
        // faces after it.
        const Rgba8 color = Rgba8::From(Brightened(style.color, style.facets * random.Range(-1, 1)));
        if (style.open && normals[f].y < LooksDown) continue;
        corners.clear();
        for (const int point : solid.faces[f]) {
            const Vec3 normal = style.smooth ? smoothNormal(point, normals[f]) : normals[f];
            std::optional<std::uint32_t>& made = madeAt[point];
            // A vertex holds one normal and one colour, so faces that differ in either need their
            // own: a box with square edges has 8 points but 24 vertices.
            if (!made || mesh.vertices[*made].color != color ||
                Dot(mesh.vertices[*made].normal, normal) < SameDirection) {
                made = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back({.position = solid.points[point],
                                         .normal = normal,
                                         .color = color,
                                         .glow = Rgba8::Byte(style.glow),
                                         .bone = style.bone,
                                         .dye = Rgba8::Byte(style.dye ? 1 : 0)});
            }
            corners.push_back(*made);
        }
        for (std::size_t i = 2; i < corners.size(); ++i) {
            mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
    mesh.shapeEnds.push_back(static_cast<std::uint32_t>(mesh.indices.size()));
    return mesh;
}

void MeshBuilder::AddMirrorImage(Mesh& mesh, Vec3 flip, std::uint8_t groupBone) const {
    Mesh image = mesh;
    image.Transform(ShapePose{.scale = flip}.Matrix());
    if (flip.x < 0) {
        // Bone numbers start at 1, so entry 0 stands for no bone and maps to itself.
        std::vector<std::uint8_t> otherSide = {0};
        for (const std::string& bone : bones) otherSide.push_back(BoneNumber(Shape::OtherSide(bone)));
        // Two buttons mirrored on one sleeve both stay on that arm.
        for (MeshVertex& vertex : image.vertices) {
            if (vertex.bone != groupBone) vertex.bone = otherSide[vertex.bone];
        }
    }
    mesh.Append(image);
}

// A name that is not in the list gives 0, the same as no bone. The number has to fit a byte, so
// the list may hold at most 255 names, and it must outlive the builder, which keeps a reference.
std::uint8_t MeshBuilder::BoneNumber(const std::string& name) const {
    const auto found = std::ranges::find(bones, name);
    return found == bones.end() ? 0 : static_cast<std::uint8_t>(found - bones.begin() + 1);
}

} // namespace engine
