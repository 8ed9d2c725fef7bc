#pragma once

#include <vector>

#include "engine/particles/Particle.h"

namespace engine {

/// An emitter's timeline and the particles that it has let out.
class ParticleStream {
public:
    /// The settings must outlive the stream.
    explicit ParticleStream(const ParticleSettings& settings) : settings(settings) {}

    /// Starts the timeline afresh. Particles that are under way fly on.
    void Start(std::uint64_t seed);
    /// Sets aside room for as many particles as can live at once, which `Start` does too if it has not been done.
    void Reserve();
    void StopEmitting() { emitting = false; }
    void Clear();
    /// Lets time pass, in which the emitter has moved to `pose`.
    void Advance(float seconds, const EmitterPose& pose);

    bool IsEmitting() const { return emitting; }
    bool HasParticles() const { return now < lastDeath; }

    /// Calls `visit(particle, age)` for the living, oldest first.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Particle& particle : particles) {
            const auto age = static_cast<float>(now - particle.birth);
            if (age < particle.life) visit(particle, age);
        }
    }

private:
    void EmitUpTo(double end, const EmitterPose& pose);
    void EmitBursts(double from, double to, const EmitterPose& pose);
    void Emit(double birth, const EmitterPose& pose);

    const ParticleSettings& settings;
    RandomGenerator random;
    /// Where in the unit square the last particle was born.
    Vec2 spot;
    /// The dead stay until their room is needed.
    std::vector<Particle> particles;
    double now = 0;
    double lastDeath = 0;
    /// When the timeline starts, and how much of it has been emitted.
    double startTime = 0;
    double emittedUntil = 0;
    /// The fraction of a particle that the rates have added up to.
    float owed = 0;
    std::optional<Vec3> lastPosition;
    bool emitting = false;
};

} // namespace engine
