#pragma once

#include <map>

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/QualityProfile.h"

namespace engine {

/// A finished shadow map.
struct Shadows {
    const gl::Texture* map = nullptr;
    /// From the world to the map's coordinates and depth, each from 0 to 1.
    Mat4 matrix;
    /// How wide one of its pixels is in the world.
    float texelSize = 0;
};

/// What lights the meshes of one pass.
struct Lighting {
    const Atmosphere* atmosphere = nullptr;
    const Light* sun = nullptr;
    Shadows shadows;
    Fog fog;
    QualityProfile quality = QualityProfiles[0];
};

/// Draws mesh renderers, each with the cheapest variant of the shaders that shows its material.
class MeshPainter {
public:
    /// Begins a pass.
    void Begin(const View& passView, const Lighting& passLighting = {});

    void DrawDepth(const MeshRenderer& renderer);
    void DrawSolid(const MeshRenderer& renderer);
    void DrawSeeThrough(const MeshRenderer& renderer);

    const Material& MaterialOf(const MeshRenderer& renderer) const;
    /// Whether the material makes the whole model see-through.
    static bool Blends(const Material& material);
    static bool IsInvisible(const Material& material);
    static bool CastsShadow(const Material& material);

private:
    struct Variant {
        int taps = 0;
        bool depthOnly = false;
        bool posed = false;
        bool water = false;
        bool mist = false;
        bool rich = false;
        bool dissolve = false;
        bool exponentialFog = false;

        auto operator<=>(const Variant&) const = default;
    };
    struct Compiled {
        gl::Program program;
        /// The pass whose uniforms it holds.
        int pass = 0;
    };

    const gl::Program& Prepare(Variant variant, const MeshRenderer& renderer);
    void PrepareSurface(const MeshRenderer& renderer);
    void SetPassUniforms(const gl::Program& program) const;
    void SetPatternUniforms(const gl::Program& program, const Material& material);
    using Draw = void (MeshBuffers::*)(const Frustum&, const Mat4&) const;
    /// Runs `draw` for the pass's view, with the fronts and backs swapped if the renderer is mirrored.
    void DrawUnmirrored(const MeshRenderer& renderer, Draw draw) const;

    View view;
    Lighting lighting;
    int pass = 0;
    std::map<Variant, Compiled> programs;
    std::optional<gl::Texture> pattern;
    std::array<Mat4, Model::MaxBones + 1> pose;
    Material plainMaterial;
};

} // namespace engine
