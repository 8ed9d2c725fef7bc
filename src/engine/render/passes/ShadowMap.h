#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/MeshPainter.h"

namespace engine {

/// The sun's view of what the camera sees. The shadows of things that stand still are kept from frame to frame in a
/// sheet of their own, and only what moves is drawn over a copy of it. As the camera travels off one sheet, the next is
/// drawn a little each frame.
class ShadowMap {
public:
    /// `meshes` are all that the camera's layers show, in view or not.
    Shadows Draw(std::span<MeshRenderer* const> meshes, const Camera& camera, const Light& sun, int size,
                 MeshPainter& painter);

private:
    /// The shadows of the settled casters in one area.
    struct Sheet {
        std::optional<gl::Framebuffer> depths;
        /// In the sun's space.
        Bounds area;
        View view;
        /// Counts up whenever it is wiped.
        int number = 0;
        std::size_t casterCount = 0;
    };

    /// Watches a caster, and tells whether it has stood still for long enough.
    static bool HasSettled(MeshRenderer& caster);
    /// Puts an empty sheet around what is seen.
    void Lay(Sheet& sheet, const Bounds& seen, int size) const;
    static void Wipe(Sheet& sheet);
    /// Where the current sheet is copied for what moves to be drawn over it.
    const gl::Framebuffer& CopyOfCurrent(int size);
    /// Draws the settled casters that a sheet lacks, up to about this many triangles. Returns whether it is complete.
    bool Fill(std::size_t which, std::size_t triangleBudget, MeshPainter& painter);

    std::array<Sheet, 2> sheets;
    std::size_t current = 0;
    bool isPreparingNext = false;
    /// The copy while the other sheet is being drawn on.
    std::optional<gl::Framebuffer> whole;
    Quat sunRotation;
    std::vector<MeshRenderer*> settled;
    std::vector<MeshRenderer*> moving;
};

} // namespace engine
