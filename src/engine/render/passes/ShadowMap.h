#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/MeshPainter.h"

namespace engine {

/// The sun's view of what the camera sees. The shadows of things that stand still are kept from frame to frame in a
/// map of their own, and only what moves is drawn over a copy of it.
class ShadowMap {
public:
    /// `meshes` are all that the camera's layers show, in view or not.
    Shadows Draw(std::span<MeshRenderer* const> meshes, const Camera& camera, const Light& sun, int size,
                 MeshPainter& painter);

private:
    /// Moves the covered area when the camera's view no longer fits it. Returns whether it did.
    bool Cover(const Camera& camera, const Light& sun, int size);
    /// Watches a caster, and tells whether it has stood still for long enough.
    static bool HasSettled(MeshRenderer& caster);

    std::optional<gl::Framebuffer> kept;
    std::optional<gl::Framebuffer> whole;
    /// Counts up whenever the kept map is begun anew.
    int keptNumber = 0;
    std::size_t keptCount = 0;

    Quat sunRotation;
    /// In the sun's space.
    Bounds area;
    View view;
    std::vector<MeshRenderer*> settled;
    std::vector<MeshRenderer*> moving;
};

} // namespace engine
