#pragma once

#include "engine/particles/ParticleStream.h"
#include "engine/render/Material.h"
#include "engine/render/effects/Effect.h"

namespace engine {

/// Whether a call also goes to the particle effects on the nodes below.
enum class Children { Included, Excluded };

/// One stream of particles. A richer effect is a node with several of these below it, played and stopped as one.
///
/// Its particles vanish when the node is deactivated. A looping effect stays switched on through that, and goes on
/// when the node is live again; one that does not loop cannot be played on a node that is not live.
class ParticleEffect final : public Effect {
public:
    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override;
    void Draw(const View& view) override;

    /// Starts from the beginning, while earlier particles fly on. A loop that is already playing is left as it is.
    void Play(Children children = Children::Included);
    /// Stops emitting, and lets the particles finish.
    void Stop(Children children = Children::Included);
    /// Removes the particles, without stopping.
    void Clear(Children children = Children::Included);

    /// From `Play` until `Stop`, or until an effect that does not loop has run out and lost its last particle.
    /// Like the count, it is about this effect alone.
    bool IsPlaying() const { return playing; }
    int ParticleCount() const;
    /// Where the particles are in the world, oldest first.
    std::vector<Vec3> ParticlePositions() const;

    /// How fast the effect's own time runs; 1 unless content says otherwise.
    void SetSimulationSpeed(float value) { simulationSpeed = std::max(value, 0.0f); }

    /// Blows a hole into a fog: particles nearer to the node than "_Distance" fade, and are gone a further
    /// "_DistancePower" units in.
    Material& OwnMaterial();

private:
    friend class ParticleRunner;

    void OnEnabled() override;
    void OnDisabled() override;

    void PlayAlone();
    void StopAlone();
    void ClearAlone() { stream.Clear(); }
    void Apply(void (ParticleEffect::*action)(), Children children);
    void Begin();
    /// False once there is nothing left to do.
    bool Advance(float seconds);

    EmitterPose Pose() const;
    /// The pose that a particle's flight is measured from.
    const EmitterPose& Anchor(const Particle& particle, const EmitterPose& present) const;

    ParticleSettings settings;
    bool playOnWake = false;
    float simulationSpeed = 1;
    ParticleStream stream{settings};
    std::unique_ptr<Material> material;
    bool playing = false;
    bool listed = false;
};

} // namespace engine
