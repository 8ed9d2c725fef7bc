#include "engine/particles/ParticleStream.h"

namespace engine {
namespace {

/// An emitter that goes further in one frame was put there, and leaves nothing along the way.
constexpr float LongestStride = 8;

/// Steps of this size cover the unit square evenly, where chance would leave clumps in a burst and holes in a fog.
constexpr Vec2 EvenStep{0.618034f, 0.101029f};

/// As many particles as can live at once without a trail: room that is set aside in one go rather than doubled into.
std::size_t LikelyCount(const ParticleSettings& settings) {
    int bursts = 0;
    for (const Burst& burst : settings.bursts) bursts += burst.count;
    // Bursts of a looping stream whose particles outlive one round overlap.
    const double rounds =
        settings.looping && settings.duration > 0 ? std::ceil(settings.life.max / settings.duration) : 1;
    const double count = settings.rate * settings.life.max + bursts * rounds + 1;
    return static_cast<std::size_t>(std::clamp(count, 0.0, static_cast<double>(settings.maxParticles)));
}

} // namespace

void ParticleStream::Reserve() {
    particles.reserve(LikelyCount(settings));
}

void ParticleStream::Start(std::uint64_t seed) {
    Reserve();
    random = RandomGenerator(seed);
    spot = Vec2{random.Value(), random.Value()};
    const bool isWarm = settings.looping && settings.prewarm;
    startTime = isWarm ? now - settings.life.max : now + settings.delay;
    emittedUntil = 0;
    // A steady stream shows its first particle at once.
    owed = settings.rate > 0 ? 0.999f : 0;
    lastPosition.reset();
    emitting = true;
}

void ParticleStream::Clear() {
    particles.clear();
    lastDeath = now;
}

void ParticleStream::Advance(float seconds, const EmitterPose& pose) {
    now += seconds;
    if (!emitting) return;

    const double elapsed = now - startTime;
    const double end = settings.looping ? elapsed : std::min<double>(elapsed, settings.duration);
    if (end > emittedUntil) EmitUpTo(end, pose);
    lastPosition = pose.position;
    emitting = settings.looping || elapsed < settings.duration;
}

void ParticleStream::EmitUpTo(double end, const EmitterPose& pose) {
    const double begin = std::exchange(emittedUntil, end);
    EmitBursts(begin, end, pose);

    Vec3 from = lastPosition.value_or(pose.position);
    if (Distance(from, pose.position) > LongestStride) from = pose.position;
    const float due =
        settings.rate * static_cast<float>(end - begin) + settings.ratePerUnit * Distance(from, pose.position);

    // Births are spread over the frame's time and way, so that a fast emitter leaves an even trail.
    EmitterPose between = pose;
    const int count = FloorToInt(owed + due);
    for (int i = 1; i <= count; ++i) {
        const float share = Clamp01((static_cast<float>(i) - owed) / due);
        between.position = Lerp(from, pose.position, share);
        Emit(startTime + begin + (end - begin) * share, between);
    }
    owed += due - static_cast<float>(count);
}

void ParticleStream::EmitBursts(double from, double to, const EmitterPose& pose) {
    const double period = settings.duration;
    for (const Burst& burst : settings.bursts) {
        for (double round = std::floor(from / period); round * period + burst.time < to; ++round) {
            const double time = round * period + burst.time;
            if (time < from) continue;
            for (int i = 0; i < std::min(burst.count, settings.maxParticles); ++i) Emit(startTime + time, pose);
        }
    }
}

void ParticleStream::Emit(double birth, const EmitterPose& pose) {
    const auto isFull = [this] { return std::ssize(particles) >= settings.maxParticles; };
    if (particles.size() == particles.capacity() || isFull()) {
        std::erase_if(particles, [this](const Particle& particle) { return particle.birth + particle.life <= now; });
        if (isFull()) return;
    }
    spot = glm::fract(spot + EvenStep);
    Particle& particle = particles.emplace_back(Particle::Draw(settings, spot, random));
    particle.birth = birth;
    particle.origin = pose;
    lastDeath = std::max(lastDeath, birth + particle.life);
}

} // namespace engine
