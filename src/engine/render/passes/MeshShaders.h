/*
 * Holds the GLSL for meshes: one vertex shader, paired with either an empty fragment shader for
 * depth or one for surfaces. Both stages must be compiled with the same defines, since these
 * decide which values pass between them. The vertex stage places and lights the mesh and hands on
 * colour, fog and, where a variant asks for them, separate sunlight, a place in the shadow map and
 * a ground position. The pixel stage adds patterns, shadows and fog. MeshPainter sets the uniforms
 * by name, so a renamed one has to change there too.
 */
#pragma once

/// The shaders of `MeshPainter`, which switches their parts on with defines. Light is worked out at the vertices, and
/// all that differs between two meshes is a uniform of the vertex shader: software rendering pays by the pixel.
namespace engine::shaders {

inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 morph;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 glowBoneDye;

uniform mat4 pose[POSED == 1 ? 32 : 1];
uniform float morphWeight;
uniform vec4 tint;
uniform vec4 emissionAndGlow;

uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform float shadowBias;
uniform vec3 toSun;
uniform vec3 toFill;
uniform vec3 sunLight;
uniform vec3 shadeLight;
uniform vec3 bounceLight;
uniform vec4 depthPlane;
uniform vec2 distanceFog;
uniform vec2 heightFog;

#if !DEPTH_ONLY
out vec4 shaded;
out vec2 fog;
#endif
#if TAPS > 0
out vec3 sunlit;
out vec3 shadowPlace;
#endif
#if WATER || MIST || DISSOLVE
out vec2 ground;
#endif

void main() {
#if POSED
    mat4 model = pose[int(glowBoneDye.y * 255.0 + 0.5)];
    vec4 world = model * vec4(position + morph * morphWeight, 1.0);
#else
    mat4 model = pose[0];
    vec4 world = model * vec4(position, 1.0);
#endif
    gl_Position = viewProjection * world;

#if !DEPTH_ONLY
    mat3 axes = mat3(model);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 n = normalize(axes * (normal / (squaredScale + 1e-12)));

    vec3 paint = color.rgb * mix(vec3(1.0), tint.rgb, glowBoneDye.z);
    float glow = max(glowBoneDye.x, emissionAndGlow.a);
    float facing = max(dot(n, toSun), 0.0);
    // A soft light from beside the camera keeps faces in the shade apart.
    vec3 ambient = mix(bounceLight, shadeLight, n.y * 0.5 + 0.5) * (0.88 + 0.2 * dot(n, toFill));
    vec3 sun = paint * sunLight * (facing * (1.6 - 0.6 * facing) * (1.0 - glow));
    shaded = vec4(paint * mix(ambient, vec3(1.0), glow) + emissionAndGlow.rgb, color.a * tint.a);
#if TAPS > 0
    sunlit = sun;
    shadowPlace = (shadowMatrix * vec4(world.xyz + (n * (1.2 - facing * 0.6) + toSun * 0.5) * shadowBias, 1.0)).xyz;
#else
    shaded.rgb += sun;
#endif

    // Both are linear in space and are clamped by the pixel, so that they are right on large triangles too.
    fog = vec2(dot(depthPlane, world) * distanceFog.x + distanceFog.y, world.y * heightFog.x + heightFog.y);
#if WATER || MIST
    ground = world.xz;
#elif DISSOLVE
    ground = (world.xz + world.y * vec2(0.6, 0.8)) * 0.35;
#endif
#endif
}
)";

// The device writes depth by itself, so no output is needed.
inline constexpr const char* DepthFragment = "void main() {}";

// Fog comes last, so that foam, sunlight and dissolving rims all fade with distance. Dissolving
// discards noise below a threshold: a value of 0.5 gives 0.45, and what lies up to 0.04 above it
// takes the second colour, turning into the surface's own by 0.1. The shift by 0.1 means that a
// value of 0 shows no rim. Tap counts other than 1, 2 and 4 get the pattern of eight, and the
// weights of each pattern add up to 1.
inline constexpr const char* MeshFragment = R"(
in vec4 shaded;
in vec2 fog;
uniform vec3 fogColor;
out vec4 result;

#if TAPS > 0
in vec3 sunlit;
in vec3 shadowPlace;
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;

float Tap(float x, float y) { return texture(shadowMap, shadowPlace + vec3(x, y, 0.0) * shadowTexel); }

float Sunshine() {
#if TAPS == 1
    return texture(shadowMap, shadowPlace);
#elif TAPS == 2
    return (Tap(0.45, 0.45) + Tap(-0.45, -0.45)) * 0.5;
#elif TAPS == 4
    return (Tap(0.9, 0.4) + Tap(-0.9, -0.4) + Tap(-0.4, 0.9) + Tap(0.4, -0.9)) * 0.25;
#else
    return (Tap(0.7, 0.3) + Tap(-0.7, -0.3) + Tap(-0.3, 0.7) + Tap(0.3, -0.7) +
            Tap(1.6, -0.6) + Tap(-1.6, 0.6) + Tap(0.6, 1.6) + Tap(-0.6, -1.6)) * 0.125;
#endif
}
#endif

#if WATER || MIST || DISSOLVE
in vec2 ground;
uniform sampler2D pattern;
uniform vec2 patternScale;
uniform vec4 drift;
uniform vec4 secondColor;
uniform vec4 foamColor;
uniform float dissolve;
#endif

void main() {
    vec4 color = shaded;
#if WATER
    vec2 place = ground * patternScale;
    vec4 swell = texture(pattern, place * 0.024 + drift.xy);
    color.rgb = mix(secondColor.rgb, color.rgb, smoothstep(0.1, 0.8, swell.g));
#if RICH
    float wall = texture(pattern, place * 0.052 + swell.ba * 0.26 + drift.zw).r;
    // The web of foam thins out to nothing over the deep patches.
    float width = swell.g * 0.36 - 0.13;
    float foam = smoothstep(0.0, 0.06, width - wall + 0.03) + 0.2 * smoothstep(0.0, 0.06, width - wall + 0.3);
#else
    float foam = (1.0 - smoothstep(0.005, 0.02, abs(swell.b - 0.5))) * swell.g * swell.g;
#endif
    color.rgb = mix(color.rgb, foamColor.rgb, foam * foamColor.a);
#if TAPS > 0
    color.rgb *= mix(vec3(0.68, 0.76, 0.88), vec3(1.0), texture(shadowMap, shadowPlace + vec3(swell.ba - 0.5, 0.0) * 0.02));
#endif
#elif MIST
    vec2 place = ground * patternScale;
    float cloud = texture(pattern, place * 0.026 + drift.xy).g;
#if RICH
    cloud = cloud * 0.65 + 0.35 * texture(pattern, place.yx * 0.047 + drift.zw).g;
#endif
    color.a *= smoothstep(0.3, 0.75, cloud);
#elif TAPS > 0
    // Faces turned from the sun need no look-ups.
    if (sunlit.r + sunlit.g + sunlit.b > 0.0) color.rgb += sunlit * Sunshine();
#endif

#if DISSOLVE
    float left = texture(pattern, ground).g - (dissolve * 1.1 - 0.1);
    if (left < 0.0) discard;
    color.rgb = mix(secondColor.rgb, color.rgb, smoothstep(0.04, 0.1, left));
#endif

#if EXPONENTIAL_FOG
    float clearness = exp(-max(fog.x, 0.0));
#else
    float clearness = clamp(1.0 - fog.x, 0.0, 1.0);
#endif
    result = vec4(mix(fogColor, color.rgb, clearness * clamp(1.0 - fog.y, 0.0, 1.0)), color.a);
}
)";

} // namespace engine::shaders
