/*
 * Draws mesh renderers one by one with shader programs that are compiled on first need and kept by
 * variant. Begin has to open each pass: it stores the view and lighting and raises the pass
 * number, by which Prepare tells that a program's pass uniforms are out of date. A draw method
 * sets the device's state, has a variant chosen from the material and the lighting, and then hands
 * the view's frustum and the world matrix to the mesh's buffers. Uniforms stay in a program
 * between draws, so those of the pass are sent once per program and pass, and those of the
 * material with each surface.
 */
#include "engine/render/passes/MeshPainter.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/Time.h"
#include "engine/render/passes/MeshBuffers.h"
#include "engine/render/passes/MeshShaders.h"
#include "engine/render/passes/NoisePattern.h"

namespace engine {

namespace {

const MaterialProperty Emission = "_EmissionColor";
const MaterialProperty Dissolve = "_DissolveValue1";
const MaterialProperty DissolveColor = "_DissolveColor";
const MaterialProperty DeepColor = "_DeepColor";
const MaterialProperty FoamColor = "_FoamColor";
const MaterialProperty Speed = "_Speed";
const MaterialProperty Noise = "_Noise";

// Unit 0 is left to the drawables.
constexpr int ShadowUnit = 2;
// Differs from the shadow map's unit because rich water samples both in one draw.
constexpr int PatternUnit = 3;

/// Makes a floor under a high white sun show about its own colour.
constexpr float SunGain = 1.1f;
/// How far the two layers of a pattern slide in a second, in widths of the pattern.
constexpr glm::dvec4 DriftSpeed{0.006, 0.004, -0.005, 0.007};

Vec3 Rgb(Color color) {
    return color.ToVec4();
}

} // namespace

void MeshPainter::Begin(const View& passView, const Lighting& passLighting) {
    view = passView;
    lighting = passLighting;
    // A new program is marked with pass 0, so counting from 1 makes its first use send the pass
    // uniforms.
    ++pass;
    if (lighting.shadows.map) lighting.shadows.map->Bind(ShadowUnit);
}

const Material& MeshPainter::MaterialOf(const MeshRenderer& renderer) const {
    return renderer.SharedMaterial() ? *renderer.SharedMaterial() : plainMaterial;
}

// Additive and mist materials blend even at full tint alpha, while water with an alpha of 1 counts
// as solid.
bool MeshPainter::Blends(const Material& material) {
    return material.shader == Shader::Additive || material.shader == Shader::Mist || material.Tint().a < 1;
}

// At a dissolve value of 1 the shader's threshold is 1 * 1.1 - 0.1 = 1, which discards all noise
// below its maximum.
bool MeshPainter::IsInvisible(const Material& material) {
    return material.Tint().a <= 0 || material.GetFloat(Dissolve) >= 1;
}

// The depth shader knows neither alpha nor dissolving, so a shadow is all or nothing and switches
// at the halfway mark.
bool MeshPainter::CastsShadow(const Material& material) {
    return (material.shader == Shader::Lit || material.shader == Shader::Unlit) && material.Tint().a > 0.5f &&
           material.GetFloat(Dissolve) < 0.5f;
}

// Triangles with see-through colours are left out, so they write no depth and throw no shadow.
void MeshPainter::DrawDepth(const MeshRenderer& renderer) {
    gl::Apply({.blend = gl::Blend::Off, .depth = gl::Depth::TestAndWrite, .cullBackFaces = true});
    Prepare({.depthOnly = true}, renderer);
    DrawUnmirrored(renderer, &MeshBuffers::DrawSolid);
}

void MeshPainter::DrawSolid(const MeshRenderer& renderer) {
    gl::Apply({.blend = gl::Blend::Off, .depth = gl::Depth::TestAndWrite, .cullBackFaces = true});
    PrepareSurface(renderer);
    DrawUnmirrored(renderer, &MeshBuffers::DrawSolid);
}

void MeshPainter::DrawSeeThrough(const MeshRenderer& renderer) {
    const Material& material = MaterialOf(renderer);
    gl::Apply(
        {.blend = material.shader == Shader::Additive ? gl::Blend::Additive : gl::Blend::Alpha, .cullBackFaces = true});
    PrepareSurface(renderer);
    // When the material itself blends, the triangles with solid colours are see-through too, and
    // go beneath the others.
    if (Blends(material)) DrawUnmirrored(renderer, &MeshBuffers::DrawSolid);
    DrawUnmirrored(renderer, &MeshBuffers::DrawSeeThrough);
}

void MeshPainter::DrawUnmirrored(const MeshRenderer& renderer, Draw draw) const {
    const Mat4& world = renderer.GetNode().WorldMatrix();
    // The sign of the determinant: a scale of (-1, 1, 1) gives -1, which means that the triangles'
    // winding is reversed.
    const bool isMirrored = Dot(Cross(world[0], world[1]), Vec3(world[2])) < 0;
    // Without the switch, culling would take away the outer faces of a mirrored mesh. Clockwise
    // has to be restored below, as the setting outlives this call.
    if (isMirrored) glFrontFace(GL_CCW);
    (renderer.GetModel()->Buffers().*draw)(view.frustum, world);
    if (isMirrored) glFrontFace(GL_CW);
}

// Makes the variant's program current and fills in the pass and the pose. The reference stays
// valid when more variants are added, since a map does not move its elements.
const gl::Program& MeshPainter::Prepare(Variant variant, const MeshRenderer& renderer) {
    // An unskinned mesh whose blend shape has no weight needs just one matrix and takes the
    // cheaper path.
    variant.posed = renderer.IsSkinned() || renderer.BlendShapeWeight() != 0;
    auto found = programs.find(variant);
    if (found == programs.end()) {
        // The flags are printed as 0 or 1, because the shaders test them with #if.
        const std::string defines = fmt::format(
            "#define TAPS {}\n#define DEPTH_ONLY {:d}\n#define POSED {:d}\n#define WATER {:d}\n#define MIST {:d}\n"
            "#define RICH {:d}\n#define DISSOLVE {:d}\n#define EXPONENTIAL_FOG {:d}\n",
            variant.taps, variant.depthOnly, variant.posed, variant.water, variant.mist, variant.rich, variant.dissolve,
            variant.exponentialFog);
        const char* fragment = variant.depthOnly ? shaders::DepthFragment : shaders::MeshFragment;
        found = programs.emplace(variant, Compiled{{shaders::MeshVertex, fragment, defines}}).first;
    }
    const gl::Program& program = found->second.program;
    program.Use();
    // The exchange also marks the program as up to date, so further draws in this pass skip the
    // upload.
    if (std::exchange(found->second.pass, pass) != pass) SetPassUniforms(program);

    if (variant.posed) {
        // The array is scratch space shared by all draws; the count that Pose returns limits how
        // much of it is sent.
        program.Set("pose", std::span<const Mat4>(pose.data(), renderer.Pose(pose)));
        // Weights are percentages: 50 becomes 0.5.
        program.Set("morphWeight", renderer.BlendShapeWeight() / 100);
    } else {
        program.Set("pose", renderer.GetNode().WorldMatrix());
    }
    return program;
}

void MeshPainter::PrepareSurface(const MeshRenderer& renderer) {
    const Material& material = MaterialOf(renderer);
    const bool isLit = material.shader == Shader::Lit;
    Variant variant{.water = material.shader == Shader::Water, .mist = material.shader == Shader::Mist};
    variant.rich = (variant.water || variant.mist) && lighting.quality.richWater;
    variant.dissolve = !variant.water && !variant.mist && material.GetFloat(Dissolve) > 0;
    variant.exponentialFog = lighting.fog.enabled && lighting.fog.mode == FogMode::Exponential;
    if (lighting.shadows.map && renderer.receiveShadows && (isLit || (variant.water && variant.rich))) {
        // The water shader makes a single look-up at any quality, so more taps would only compile
        // needless variants.
        variant.taps = isLit ? lighting.quality.shadowTaps : 1;
    }

    const gl::Program& program = Prepare(variant, renderer);
    program.Set("tint", material.Tint());
    // A glow of 1 cancels sun and ambient light in the vertex shader, which leaves the paint as it
    // is.
    program.Set("emissionAndGlow", Vec4(Rgb(material.GetColor(Emission)), isLit ? 0 : 1));
    // What adds light fades to black in fog.
    program.Set("fogColor", material.shader == Shader::Additive ? Vec3() : Rgb(lighting.fog.color));
    if (variant.water || variant.mist || variant.dissolve) SetPatternUniforms(program, material);
    // Overrides the pass's value, so it must follow Prepare. Only water and mist programs are
    // touched, and they get it on each draw.
    if (variant.water || variant.mist) program.Set("heightFog", Vec2());
}

void MeshPainter::SetPatternUniforms(const gl::Program& program, const Material& material) {
    if (!pattern) {
        const Bitmap noise = MakeNoisePattern();
        pattern.emplace(noise.size, noise.pixels.data(), gl::TextureOptions{.repeat = true});
    }
    pattern->Bind(PatternUnit);
    program.Set("pattern", PatternUnit);
    program.Set("patternScale", material.GetTextureScale(Noise));
    const Vec2 offset = material.GetTextureOffset(Noise);
    // Whole widths are dropped while still in double precision, so sliding stays smooth after
    // hours. As the pattern repeats, nothing jumps: at speed 1, 250 seconds give 0.006 * 250 =
    // 1.5, which becomes 0.5.
    program.Set("drift",
                Vec4(glm::fract(DriftSpeed * (Time::Now() * material.GetFloat(Speed)))) + Vec4(offset, offset));
    program.Set("secondColor", material.GetColor(material.shader == Shader::Water ? DeepColor : DissolveColor));
    program.Set("foamColor", material.GetColor(FoamColor));
    program.Set("dissolve", material.GetFloat(Dissolve));
}

void MeshPainter::SetPassUniforms(const gl::Program& program) const {
    program.Set("viewProjection", view.viewProjection);
    // The default lighting, with which shadow sheets are drawn, has no atmosphere: depth needs the
    // matrix alone.
    if (!lighting.atmosphere) return;

    const Vec3 shade = Rgb(lighting.atmosphere->shadeColor);
    const Light* sun = lighting.sun;
    program.Set("shadeLight", shade);
    program.Set("bounceLight", Rgb(lighting.atmosphere->bounceColor));
    // The sun's colour is what lit faces come to, not what it adds: so it stays warm over a cool shade.
    program.Set("sunLight", sun ? glm::max(Rgb(sun->color) * sun->intensity * SunGain - shade, 0.0f) : Vec3());
    // With no sun its light is black, and up merely keeps the direction valid.
    program.Set("toSun", sun ? -sun->GetNode().Forward() : axis::Up);
    program.Set("toFill", Normalized(view.right * 0.5f - view.up * 0.5f - view.forward));

    if (const Shadows& shadows = lighting.shadows; shadows.map) {
        program.Set("shadowMap", ShadowUnit);
        program.Set("shadowMatrix", shadows.matrix);
        program.Set("shadowTexel", 1 / static_cast<float>(shadows.map->Size().x));
        // The offset grows with the spread of the taps: 1.5 texels for one tap, 2 for four.
        program.Set("shadowBias",
                    shadows.texelSize * (1 + std::sqrt(static_cast<float>(lighting.quality.shadowTaps)) / 2));
    }

    const Fog& fog = lighting.fog;
    // Linear fog runs from 0 at the start to 1 at the end: for 10 and 60 the pair is (0.02, -0.2).
    // The lower limit prevents a division by zero when both are equal. For exponential fog the
    // pixel shader applies the exponent.
    const Vec2 byDistance = fog.mode == FogMode::Exponential
                                ? Vec2(fog.density, 0)
                                : Vec2(1, -fog.start) / std::max(fog.end - fog.start, MinDirectionLength);
    // Its dot product with a world position is the distance in front of the camera, measured along
    // the view direction.
    program.Set("depthPlane", Vec4(view.forward, -Dot(view.forward, view.position)));
    program.Set("distanceFog", fog.enabled ? byDistance : Vec2());
    // Gives 0 at heights x and 1 at heights y: with 0 and -10, a point at -5 gets 0.5.
    program.Set("heightFog",
                fog.enabled && fog.heights ? Vec2(-1, fog.heights->x) / (fog.heights->x - fog.heights->y) : Vec2());
}

} // namespace engine
