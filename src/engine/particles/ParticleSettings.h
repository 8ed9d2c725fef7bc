#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/EffectLook.h"
#include "engine/render/effects/Gradient.h"

namespace engine {

/// A number that each particle draws anew. Content gives `[min, max]` or one number.
struct Spread {
    float min = 0;
    float max = 0;

    float Draw(RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
    float Largest() const { return std::max(std::abs(min), std::abs(max)); }
};

template <>
struct Codec<Spread> {
    static void Read(const DataValue& value, Spread& out, const ReadContext& context);
};

/// Some particles at once. Content gives `[time, count]`, or a count for the very start.
struct Burst {
    float time = 0;
    int count = 0;
};

template <>
struct Codec<Burst> {
    static void Read(const DataValue& value, Burst& out, const ReadContext& context);
};

/// Where particles are born. A disc lies across the emitter's direction, and a dome bulges along it.
enum class EmitterShape { Sphere, Dome, Disc, Box };

/// Whether particles stay behind when their node moves, or go with it.
enum class ParticleSpace { World, Local };

/// How a particle is turned: to the camera, across the emitter's direction, or with its top along the emitter's
/// direction or along its own motion. A hoop is flat, but leans just enough never to be seen edge-on.
enum class ParticleFacing { Camera, Flat, Hoop, Standing, Stretched };

/// All that content says about one stream of particles. docs/content/effects.md explains the fields.
struct ParticleSettings {
    void Describe(Fields& fields);
    /// No part of a particle gets further than this from where its emitter was, at a scale of 1.
    float Reach() const;

    // When.
    bool looping = false;
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;
    float ratePerUnit = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;
    Spread life{1, 1};

    // Where.
    ParticleSpace space = ParticleSpace::World;
    bool upright = false;
    EmitterShape shape = EmitterShape::Sphere;
    Spread radius;
    Vec3 box{1};

    // Motion.
    Vec3 direction = axis::Up;
    float cone = 0;
    Spread speed;
    Spread outward;
    float gravity = 0;
    float drag = 0;
    Spread orbit;
    float sway = 0;

    // Appearance.
    EffectLook look = EffectLook::Dot;
    ParticleFacing facing = ParticleFacing::Camera;
    float nearer = 0;
    Spread size{1, 1};
    float aspect = 1;
    float stretch = 0;
    Curve sizeOverLife = Curve::One();
    std::vector<Color> colors{Color::White()};
    Gradient colorOverLife;
    Curve alphaOverLife = Curve::One();
    Spread angle;
    Spread spin;
    Spread tumble;
};

} // namespace engine
