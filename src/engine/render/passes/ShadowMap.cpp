#include "engine/render/passes/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

namespace {

/// The map covers this much more than is seen, so that the camera can travel a while before it has to move.
constexpr float Slack = 1.15f;
/// Its width goes in steps, which keeps its pixels on one grid and the shadows' edges still.
constexpr float WidthStep = 4;
/// How far toward and away from the sun it reaches beyond what is seen.
constexpr float Reach = 60;
/// An empty rim, which everything outside the map reads as sunshine.
constexpr int Rim = 1;

constexpr int DrawsToSettleAtFirst = 3;
/// What has moved once may well move again, and each time that it does the kept map is begun anew.
constexpr int DrawsToSettleAgain = 300;

} // namespace

bool ShadowMap::Cover(const Camera& camera, const Light& sun, int size) {
    const Quat toSunSpace = Inverse(sun.GetNode().Rotation());
    Vec3 min = toSunSpace * camera.GetNode().Position();
    Vec3 max = min;
    for (int corner = 0; corner < 8; ++corner) {
        const float distance = corner < 4 ? camera.nearClip : std::min(sun.shadowDistance, camera.farClip);
        const Vec3 point = toSunSpace * camera.ViewportToWorld({corner % 2, corner / 2 % 2, distance});
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Bounds seen = Bounds::FromCorners(min, max);
    const Vec2 extents = glm::ceil(Vec2(seen.extents) * Slack / WidthStep * 2.0f) * WidthStep / 2.0f;
    const bool fits = area.Contains(min) && area.Contains(max) && Length(Vec2(area.extents)) < Length(extents) * Slack;
    if (fits && sunRotation == sun.GetNode().Rotation() && view.size.x == size) return false;

    const Vec2 texel = extents * 2.0f / static_cast<float>(size - 2 * Rim);
    area = {Vec3(glm::round(Vec2(seen.center) / texel) * texel, seen.center.z),
            Vec3(extents, seen.extents.z + WidthStep)};
    sunRotation = sun.GetNode().Rotation();
    min = area.Min();
    max = area.Max();
    view.viewProjection =
        glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z - Reach, max.z + Reach) * glm::mat4_cast(toSunSpace);
    view.frustum = Frustum(view.viewProjection);
    view.size = IVec2(size);
    return true;
}

bool ShadowMap::HasSettled(MeshRenderer& caster) {
    if (caster.IsSkinned()) return false;
    MeshRenderer::ShadowMemory& memory = caster.shadowMemory;
    const Model* model = caster.GetModel().Get();
    const std::uint32_t poseVersion = caster.GetNode().PoseVersion();
    if (memory.model != model || memory.poseVersion != poseVersion ||
        memory.blendShapeWeight != caster.BlendShapeWeight()) {
        memory = {model, poseVersion, caster.BlendShapeWeight(),
                  memory.model ? DrawsToSettleAgain : DrawsToSettleAtFirst};
    }
    if (memory.drawsUntilSettled > 0) --memory.drawsUntilSettled;
    return memory.drawsUntilSettled == 0;
}

Shadows ShadowMap::Draw(std::span<MeshRenderer* const> meshes, const Camera& camera, const Light& sun, int size,
                        MeshPainter& painter) {
    if (!kept || kept->Size().x != size) {
        kept = gl::Framebuffer::ForDepth(IVec2(size));
        whole = gl::Framebuffer::ForDepth(IVec2(size));
    }
    const bool hasMoved = Cover(camera, sun, size);

    settled.clear();
    moving.clear();
    for (MeshRenderer* mesh : meshes) {
        if (!mesh->castShadows) continue;
        const bool isStill = HasSettled(*mesh);
        if (view.frustum.Intersects(mesh->WorldBounds()) && MeshPainter::CastsShadow(painter.MaterialOf(*mesh))) {
            (isStill ? settled : moving).push_back(mesh);
        }
    }

    // A shadow can be added to the kept map, but not taken out of it.
    const auto isKept = [this](const MeshRenderer* mesh) { return mesh->shadowMemory.keptIn == keptNumber; };
    if (hasMoved || static_cast<std::size_t>(std::ranges::count_if(settled, isKept)) != keptCount) {
        ++keptNumber;
        kept->Clear();
    }
    keptCount = settled.size();

    painter.Begin(view);
    gl::Apply({.blend = gl::Blend::Off, .depth = gl::Depth::TestAndWrite, .cullBackFaces = true});
    kept->Bind(Rim);
    for (MeshRenderer* mesh : settled) {
        if (std::exchange(mesh->shadowMemory.keptIn, keptNumber) != keptNumber) painter.DrawDepth(*mesh);
    }
    if (!moving.empty()) {
        kept->CopyTo(*whole);
        whole->Bind(Rim);
        for (const MeshRenderer* mesh : moving) painter.DrawDepth(*mesh);
    }

    const auto inner = static_cast<float>(size - 2 * Rim);
    const Vec3 toMap(Vec2(inner / static_cast<float>(size) / 2), 0.5f);
    return {.map = &(moving.empty() ? kept : whole)->GetTexture(),
            .matrix = Compose(Vec3(0.5f), Quat(), toMap) * view.viewProjection,
            .texelSize = 2 * std::max(area.extents.x, area.extents.y) / inner};
}

} // namespace engine
