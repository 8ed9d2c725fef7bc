#pragma once

#include "engine/particles/Particle.h"
#include "engine/render/View.h"

namespace engine {

/// A particle as one camera sees it at one age.
struct ParticleQuad {
    static ParticleQuad Of(const Particle& particle, float age, const EmitterPose& from,
                           const ParticleSettings& settings, const View& view);

    Vec3 center;
    Vec3 halfRight;
    Vec3 halfUp;
    Color color;
};

} // namespace engine
