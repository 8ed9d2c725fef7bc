#include "engine/render/passes/ShadowMap.h"

#include <limits>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"

namespace engine {

namespace {

/// A sheet covers this much more than is seen on every side, so that the camera can travel a while on it.
constexpr float Slack = 3.5f;
/// Its extents go in steps, which keeps its pixels on one grid and the shadows' edges still.
constexpr float ExtentStep = 2;
/// The next sheet is begun when the view comes this near to the edge, or when this many times too much is covered.
constexpr float Warning = 1.2f;
constexpr float Waste = 1.15f;
constexpr std::size_t PreparedTrianglesPerFrame = 8000;
/// How far toward and away from the sun a sheet reaches beyond what is seen.
constexpr float Reach = 60;
/// An empty rim, which everything outside the map reads as sunshine.
constexpr int Rim = 1;

/// How far below its foot a shadow is followed, and how low a sun is taken to stand at most (the sine of its height).
constexpr float ShadowFall = 6;
constexpr float LowestSun = 0.2f;

constexpr int DrawsToSettleAtFirst = 3;
/// What has moved once may well move again, and each time that it does the sheet has to be wiped.
constexpr int DrawsToSettleAgain = 300;

Bounds SeenFromSun(const Camera& camera, const Light& sun) {
    const Quat toSunSpace = Inverse(sun.GetNode().Rotation());
    Vec3 min = toSunSpace * camera.GetNode().Position();
    Vec3 max = min;
    for (int corner = 0; corner < 8; ++corner) {
        const float distance = corner < 4 ? camera.nearClip : std::min(sun.shadowDistance, camera.farClip);
        const Vec3 point = toSunSpace * camera.ViewportToWorld({corner % 2, corner / 2 % 2, distance});
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::FromCorners(min, max);
}

Vec3 ExtentsAround(const Bounds& seen) {
    return glm::ceil((seen.extents + Slack) / ExtentStep) * ExtentStep;
}

bool Covers(const Bounds& area, const Bounds& seen, float margin) {
    const Bounds allowed{area.center, area.extents - margin};
    return allowed.Contains(seen.Min()) && allowed.Contains(seen.Max());
}

/// A caster's box stretched away from the sun until it lies a little below its foot: where its shadow can fall.
Bounds ShadowReach(const Bounds& caster, Vec3 away) {
    const float length = (caster.extents.y * 2 + ShadowFall) / std::max(-away.y, LowestSun);
    const Vec3 end = away * length;
    return Bounds::FromCorners(glm::min(caster.Min(), caster.Min() + end), glm::max(caster.Max(), caster.Max() + end));
}

} // namespace

Shadows ShadowMap::Draw(std::span<MeshRenderer* const> meshes, const Camera& camera, const Light& sun, int size,
                        MeshPainter& painter) {
    settled.clear();
    moving.clear();
    for (MeshRenderer* mesh : meshes) {
        if (mesh->castShadows && MeshPainter::CastsShadow(painter.MaterialOf(*mesh))) {
            (HasSettled(*mesh) ? settled : moving).push_back(mesh);
        }
    }

    const Bounds seen = SeenFromSun(camera, sun);
    const Bounds area = sheets[current].area;
    const bool hasSunTurned = std::exchange(sunRotation, sun.GetNode().Rotation()) != sun.GetNode().Rotation();
    const bool isWasteful = Length(area.extents) > Length(ExtentsAround(seen)) * Waste;
    if (hasSunTurned || sheets[current].view.size.x != size || !Covers(area, seen, 0)) {
        Lay(sheets[current], seen, size);
        isPreparingNext = false;
    } else if (!isPreparingNext && (isWasteful || !Covers(area, seen, Warning))) {
        Lay(sheets[1 - current], seen, size);
        isPreparingNext = true;
    }
    if (isPreparingNext && Fill(1 - current, PreparedTrianglesPerFrame, painter)) {
        if (Covers(sheets[1 - current].area, seen, 0)) current = 1 - current;
        isPreparingNext = false;
    }
    Fill(current, std::numeric_limits<std::size_t>::max(), painter);

    // What moves is drawn anew every frame, so only what can throw a shadow into the view.
    const Frustum seenFrustum(camera.MakeView(Screen::Size()).viewProjection);
    const Vec3 away = sun.GetNode().Forward();
    std::erase_if(moving, [&](const MeshRenderer* mesh) {
        return !sheets[current].view.frustum.Intersects(mesh->WorldBounds()) ||
               !seenFrustum.Intersects(ShadowReach(mesh->WorldBounds(), away));
    });
    const Sheet& sheet = sheets[current];
    const gl::Framebuffer* withMoving = nullptr;
    if (!moving.empty()) {
        withMoving = &CopyOfCurrent(size);
        sheet.depths->CopyTo(*withMoving);
        withMoving->Bind(Rim);
        for (const MeshRenderer* mesh : moving) painter.DrawDepth(*mesh);
    }

    const auto inner = static_cast<float>(size - 2 * Rim);
    const Vec3 toMap(Vec2(inner / static_cast<float>(size) / 2), 0.5f);
    return {.map = &(withMoving ? *withMoving : *sheet.depths).GetTexture(),
            .matrix = Compose(Vec3(0.5f), Quat(), toMap) * sheet.view.viewProjection,
            .texelSize = 2 * std::max(sheet.area.extents.x, sheet.area.extents.y) / inner};
}

bool ShadowMap::HasSettled(MeshRenderer& caster) {
    if (caster.IsSkinned()) return false;
    MeshRenderer::ShadowMemory& memory = caster.shadowMemory;
    const Model* model = caster.GetModel().Get();
    const std::uint32_t poseVersion = caster.GetNode().PoseVersion();
    if (memory.model != model || memory.poseVersion != poseVersion ||
        memory.blendShapeWeight != caster.BlendShapeWeight()) {
        // A level puts things in place over its first frames, which is no sign that they will move again.
        const bool hasSettled = memory.model == model && memory.hasSettled;
        memory = {.model = model,
                  .poseVersion = poseVersion,
                  .blendShapeWeight = caster.BlendShapeWeight(),
                  .drawsUntilSettled = hasSettled ? DrawsToSettleAgain : DrawsToSettleAtFirst,
                  .hasSettled = hasSettled};
    }
    if (memory.drawsUntilSettled > 0) {
        --memory.drawsUntilSettled;
        memory.hasSettled = memory.hasSettled || memory.drawsUntilSettled == 0;
    }
    return memory.drawsUntilSettled == 0;
}

const gl::Framebuffer& ShadowMap::CopyOfCurrent(int size) {
    if (isPreparingNext) {
        if (!whole || whole->Size().x != size) whole = gl::Framebuffer::ForDepth(IVec2(size));
        return *whole;
    }
    // The other sheet holds nothing that is kept while no next one is being drawn on it: it is laid, and so wiped,
    // before it is drawn on again. At the highest quality that spares a sheet of 8 MiB for as long as none is.
    whole.reset();
    Sheet& spare = sheets[1 - current];
    if (!spare.depths || spare.depths->Size().x != size) spare.depths = gl::Framebuffer::ForDepth(IVec2(size));
    ++spare.number;
    spare.casterCount = 0;
    return *spare.depths;
}

void ShadowMap::Lay(Sheet& sheet, const Bounds& seen, int size) const {
    if (!sheet.depths || sheet.depths->Size().x != size) sheet.depths = gl::Framebuffer::ForDepth(IVec2(size));
    const Vec3 extents = ExtentsAround(seen);
    const Vec3 texel = extents * 2.0f / static_cast<float>(size - 2 * Rim);
    sheet.area = {glm::round(seen.center / texel) * texel, extents};
    const Vec3 min = sheet.area.Min();
    const Vec3 max = sheet.area.Max();
    const Mat4 projection = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z - Reach, max.z + Reach);
    sheet.view.viewProjection = projection * glm::mat4_cast(Inverse(sunRotation));
    sheet.view.frustum = Frustum(sheet.view.viewProjection);
    sheet.view.size = IVec2(size);
    Wipe(sheet);
}

void ShadowMap::Wipe(Sheet& sheet) {
    sheet.depths->Clear();
    ++sheet.number;
    sheet.casterCount = 0;
}

bool ShadowMap::Fill(std::size_t which, std::size_t triangleBudget, MeshPainter& painter) {
    Sheet& sheet = sheets[which];
    const auto isOnSheet = [&](const MeshRenderer* mesh) {
        return mesh->shadowMemory.sheetNumbers[which] == sheet.number;
    };
    // A shadow can be added to a sheet, but not taken off it.
    if (static_cast<std::size_t>(std::ranges::count_if(settled, isOnSheet)) != sheet.casterCount) Wipe(sheet);

    painter.Begin(sheet.view);
    sheet.depths->Bind(Rim);
    std::size_t triangles = 0;
    for (MeshRenderer* mesh : settled) {
        if (isOnSheet(mesh) || !sheet.view.frustum.Intersects(mesh->WorldBounds())) continue;
        if (triangles >= triangleBudget) return false;
        painter.DrawDepth(*mesh);
        triangles += mesh->GetModel()->TriangleCount();
        mesh->shadowMemory.sheetNumbers[which] = sheet.number;
        ++sheet.casterCount;
    }
    return true;
}

} // namespace engine
