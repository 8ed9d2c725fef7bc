/*
 * Plays one stream of particles and draws it for a view. Play, Stop and Clear go through Apply, to
 * this effect alone or to those below its node as well. Begin restarts the stream and puts the
 * effect on the runner's list, and the runner then calls Advance until that returns false. The
 * playing flag can be set before the effect runs and, for a loop, outlasts a disabling, while
 * listed records whether the runner holds the effect.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/particles/ParticleQuad.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/render/effects/EffectPainter.h"

namespace engine {

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Describe(Fields& fields) {
    Effect::Describe(fields);
    settings.Describe(fields);
    fields.Optional("playOnWake", playOnWake);
    fields.Optional("simulationSpeed", simulationSpeed);
    fields.Check(simulationSpeed >= 0, "simulationSpeed must not be negative");
}

void ParticleEffect::Play(Children children) {
    Apply(&ParticleEffect::PlayAlone, children);
}

void ParticleEffect::Stop(Children children) {
    Apply(&ParticleEffect::StopAlone, children);
}

void ParticleEffect::Clear(Children children) {
    Apply(&ParticleEffect::ClearAlone, children);
}

int ParticleEffect::ParticleCount() const {
    int count = 0;
    stream.ForEach([&count](const Particle&, float) { ++count; });
    return count;
}

std::vector<Vec3> ParticleEffect::ParticlePositions() const {
    std::vector<Vec3> positions;
    const EmitterPose pose = Pose();
    stream.ForEach([&](const Particle& particle, float age) {
        positions.push_back(particle.PositionAt(age, Anchor(particle, pose), settings));
    });
    return positions;
}

Material& ParticleEffect::OwnMaterial() {
    if (!material) material = std::make_unique<Material>();
    return *material;
}

void ParticleEffect::OnEnabled() {
    Effect::OnEnabled();
    // While the scene is made rather than when it first plays, which is in the middle of a fight for the pooled
    // effects of a hit.
    stream.Reserve();
    // A Play that came before the enabling has only set the flag, so the stream starts here.
    if (playing || playOnWake) Begin();
}

void ParticleEffect::OnDisabled() {
    stream.StopEmitting();
    stream.Clear();
    // A loop keeps the flag so that OnEnabled starts it again; anything else counts as over.
    playing = playing && settings.looping;
}

void ParticleEffect::Apply(void (ParticleEffect::*action)(), Children children) {
    if (children == Children::Excluded) return (this->*action)();
    GetNode().ForEachComponent<ParticleEffect>(Search::IncludeInactive,
                                               [action](ParticleEffect& effect) { (effect.*action)(); });
}

void ParticleEffect::PlayAlone() {
    if (playing && settings.looping) return;
    if (IsRunning()) {
        Begin();
    } else {
        // A live node's effect may be played from another component's wake, ahead of its own enabling.
        playing = settings.looping || (IsEnabled() && GetNode().IsLive());
    }
}

void ParticleEffect::StopAlone() {
    playing = false;
    stream.StopEmitting();
}

void ParticleEffect::Begin() {
    ParticleRunner& runner = Global<ParticleRunner>();
    playing = true;
    stream.Start(runner.NextSeed());
    // The runner must hold an effect only once, or its time would pass twice a frame. One that was
    // disabled and enabled again between two runs of the runner is still listed.
    if (!std::exchange(listed, true)) runner.Add(*this);
}

bool ParticleEffect::Advance(float seconds) {
    if (IsRunning()) {
        stream.Advance(seconds * simulationSpeed, stream.IsEmitting() ? Pose() : EmitterPose{});
        if (stream.IsEmitting() || stream.HasParticles()) return true;
        playing = false;
    }
    // The runner drops the effect on false, so the flag must fall with it, or Begin would not add
    // it again.
    listed = false;
    return false;
}

EmitterPose ParticleEffect::Pose() const {
    const Node& own = GetNode();
    return {own.Position(), settings.upright ? Quat() : own.Rotation(), own.WorldScale()};
}

const EmitterPose& ParticleEffect::Anchor(const Particle& particle, const EmitterPose& present) const {
    return settings.space == ParticleSpace::Local ? present : particle.origin;
}

std::optional<Bounds> ParticleEffect::WorldBounds() const {
    if (!stream.HasParticles()) return Nowhere;
    const EmitterPose pose = Pose();
    const float reach = settings.Reach();
    Extent extent;
    // Particles in world space keep the pose they left from, so the bounds take in the trail of a
    // moving emitter. Reach holds for a scale of 1 and is multiplied by the largest axis, since
    // each axis stretches the flight by its own scale.
    stream.ForEach([&](const Particle& particle, float) {
        const EmitterPose& anchor = Anchor(particle, pose);
        const Vec3 scale = glm::abs(anchor.scale);
        extent.Add(anchor.position, reach * std::max({scale.x, scale.y, scale.z}));
    });
    return extent.ToBounds();
}

void ParticleEffect::Draw(const View& view) {
    const EmitterPose pose = Pose();
    const float holeRadius = material ? material->GetFloat("_Distance") : 0;
    // The lower limit keeps the division below from being by zero.
    const float holeEdge = material ? std::max(material->GetFloat("_DistancePower"), MinDirectionLength) : 0;

    EffectPainter& painter = Global<EffectPainter>();
    stream.ForEach([&](const Particle& particle, float age) {
        ParticleQuad quad = ParticleQuad::Of(particle, age, Anchor(particle, pose), settings, view);
        if (holeRadius > 0) {
            const float beyond = Length(Flattened(quad.center - pose.position)) - holeRadius;
            // With a radius of 5 and an edge of 2, a particle 4 units away keeps half its alpha, 1
            // - 1/2, and one within 3 units has none left.
            quad.color.a *= Clamp01(1 + beyond / holeEdge);
        }
        painter.AddQuad(quad.center, quad.halfRight, quad.halfUp, quad.color * color);
    });
    painter.Paint(view, settings.look, glow);
}

} // namespace engine
