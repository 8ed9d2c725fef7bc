#pragma once

#include "engine/particles/ParticleSettings.h"

namespace engine {

/// Where an emitter stands at one moment.
struct EmitterPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Vec3 ToWorld(Vec3 point) const { return position + rotation * (scale * point); }
    /// What sizes are multiplied by. It is the smallest scale, so that a beam can be made longer without swelling.
    float SizeFactor() const { return std::min({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }
};

/// What was drawn for a particle at its birth. Its whole flight follows from this and its age, so nothing is stepped:
/// a particle that nobody looks at costs nothing, and the frame rate has no say in where it goes.
struct Particle {
    /// `spot`, in the unit square, picks its place in the emitter's shape.
    static Particle Draw(const ParticleSettings& settings, Vec2 spot, RandomGenerator& random);

    /// Its place in the world at that age, having left an emitter that stands at `from`.
    Vec3 PositionAt(float age, const EmitterPose& from, const ParticleSettings& settings) const;

    double birth = 0;
    float life = 0;
    EmitterPose origin;
    /// In the emitter's space.
    Vec3 start;
    Vec3 velocity;
    float orbit = 0;
    /// In radians; keeps neighbours from swaying and tumbling in step.
    float phase = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float tumble = 0;
    Color color;
};

} // namespace engine
