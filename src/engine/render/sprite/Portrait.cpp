/*
 * Draws a model with a small software rasterizer. `Paint` turns a copy of the mesh into the
 * picture's space, scales it to fit, lights its vertices and passes its triangles to `Fill`, which
 * keeps the nearest depth for each pixel. All this happens on an enlarged painting, which is
 * averaged down at the end to smooth the edges.
 */
#include "engine/render/sprite/Portrait.h"

#include <limits>

namespace engine {

namespace {

/// A large picture has few edges for its area, and is the one that would hold up a frame.
int Oversampling(IVec2 size) {
    return size.y > 256 ? 2 : 3;
}

// In the space of the picture: x right, y up, z away.
constexpr Vec3 ToKeyLight{-0.36f, 0.56f, -0.75f};
constexpr Vec3 KeyLight{1.14f, 1.1f, 1.02f};
constexpr Vec3 ShadeLight{0.68f, 0.64f, 0.78f};

// A vertex ready for `Fill`: x and y in pixels of the enlarged painting, z in the same scale, and
// premultiplied paint.
struct Corner {
    Vec3 place;
    Vec4 paint;
};

Vec4 Lit(const MeshVertex& vertex, Color tint) {
    const Color own = vertex.color.ToColor() * Lerp(Color::White(), tint, vertex.dye / 255.0f);
    // A normal towards the key light gives about 1, and one at right angles 0.15, which is mostly
    // shade. Full `glow` replaces the light with 1, leaving the vertex its own colour.
    const Vec3 light = Lerp(ShadeLight, KeyLight, Dot(vertex.normal, ToKeyLight) * 0.85f + 0.15f);
    return Painting::Premultiplied(
        Color::FromVec4(glm::min(own.ToVec4() * Vec4(Lerp(light, Vec3(1), vertex.glow / 255.0f), 1), 1.0f)));
}

/// Twice the area of the triangle, above 0 where it runs clockwise.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

void Fill(Painting& painting, std::vector<float>& depths, const Corner& a, const Corner& b, const Corner& c,
          bool isSolid) {
    const float area = Area(a.place, b.place, c.place);
    // Drops triangles that face away or have no area, and also those whose area is not a number.
    if (!(area > 0)) return;
    const Vec2 last = painting.Size() - 1;
    const IVec2 min = glm::clamp(Vec2(glm::min(a.place, glm::min(b.place, c.place))), Vec2(0), last);
    const IVec2 max = glm::clamp(Vec2(glm::max(a.place, glm::max(b.place, c.place))), Vec2(0), last);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // Each weight is the share of the triangle opposite its corner; a negative one means
            // the point is outside. With no perspective, they blend depth and paint correctly as
            // they are.
            const Vec3 weights =
                Vec3(Area(point, b.place, c.place), Area(point, c.place, a.place), Area(point, a.place, b.place)) /
                area;
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            const float depth = Dot(weights, Vec3(a.place.z, b.place.z, c.place.z));
            float& nearest = depths[y * painting.Size().x + x];
            if (depth >= nearest) continue;
            // See-through triangles are hidden by nearer solid ones but leave no depth, so they do
            // not hide each other.
            if (isSolid) nearest = depth;
            painting.Cover(x, y, a.paint * weights.x + b.paint * weights.y + c.paint * weights.z);
        }
    }
}

} // namespace

void Portrait::Describe(Fields& fields) {
    fields.Optional("model", model);
    if (!model) return;
    fields.Optional("tint", tint);
    fields.Optional("view", view);
    fields.Optional("roll", roll);
    fields.Optional("zoom", zoom);
    fields.Optional("focus", focus);
    fields.Optional("span", span);
    fields.Check(zoom > 0 && span.value_or(1) > 0, "zoom and span must be above 0");
}

void Portrait::Paint(Painting& painting, float margin) const {
    const Quat toPicture = Inverse(Euler({view.x, 180 + view.y, roll}));
    // A copy, so the shared model stays as it is. The bounds are taken again after turning because
    // the fit and the centre below need them in the picture's space.
    Mesh mesh = model->GetMesh();
    mesh.Transform(glm::mat4_cast(toPicture));
    mesh.UpdateBounds();

    const int oversampling = Oversampling(painting.Size());
    Painting large(painting.Size() * oversampling);
    const Vec2 size = large.Size();
    // Extents are half sizes. A side of 64 with margin 4, oversampled by 3, leaves 96 - 12 = 84
    // for an extent of 0.5: a scale of 168. The lower bound serves flat meshes.
    const Vec2 fit = (size / 2.0f - margin * oversampling) / glm::max(Vec2(mesh.bounds.extents), MinDirectionLength);
    const float scale = zoom * (span ? size.y / *span : std::min(fit.x, fit.y));
    // `focus` is given in the model's space and must be turned; the bounds already are.
    const Vec3 center = focus ? toPicture * *focus : mesh.bounds.center;
    std::vector<Corner> corners;
    corners.reserve(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        corners.push_back({(vertex.position - center) * scale + Vec3(size / 2.0f, 0), Lit(vertex, tint)});
    }

    std::vector<float> depths(static_cast<std::size_t>(large.Size().x) * large.Size().y,
                              std::numeric_limits<float>::max());
    // Solid triangles go first, so that their depths are complete when see-through ones are tested
    // and blended over them.
    for (const bool isSolidPass : {true, false}) {
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Corner& a = corners[mesh.indices[i]];
            const Corner& b = corners[mesh.indices[i + 1]];
            const Corner& c = corners[mesh.indices[i + 2]];
            const bool isSolid = std::min({a.paint.a, b.paint.a, c.paint.a}) >= 1;
            if (isSolid == isSolidPass) Fill(large, depths, a, b, c, isSolid);
        }
    }
    painting.Cover(large);
}

} // namespace engine
