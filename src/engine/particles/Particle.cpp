#include "engine/particles/Particle.h"

namespace engine {
namespace {

/// A direction at `tilt` radians from the axis, at any bearing around it.
Vec3 AroundAxis(Vec3 unitAxis, float tilt, RandomGenerator& random) {
    const Vec3 side = Normalized(Cross(unitAxis, std::abs(unitAxis.x) < 0.9f ? axis::Right : axis::Up));
    const Vec3 across = AngleAxis(random.Range(0, 360), unitAxis) * side;
    return unitAxis * std::cos(tilt) + across * std::sin(tilt);
}

Vec3 InsideCone(Vec3 unitAxis, float degrees, RandomGenerator& random) {
    if (degrees == 0) return unitAxis;
    return AroundAxis(unitAxis, std::acos(random.Range(std::cos(degrees * DegreesToRadians), 1)), random);
}

struct Birthplace {
    Vec3 point;
    Vec3 away;
};

Birthplace DrawBirthplace(const ParticleSettings& settings, RandomGenerator& random) {
    if (settings.shape == EmitterShape::Box) {
        const Vec3 point = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box;
        return {point, Normalized(point)};
    }
    const Vec3 away = settings.shape == EmitterShape::Disc
                          ? AroundAxis(settings.direction, Pi / 2, random)
                          : InsideCone(settings.direction, settings.shape == EmitterShape::Dome ? 90 : 180, random);
    // The root keeps the middle from being crowded.
    return {away * Lerp(settings.radius.min, settings.radius.max, std::sqrt(random.Value())), away};
}

} // namespace

Particle Particle::Draw(const ParticleSettings& settings, RandomGenerator& random) {
    Particle particle;
    const Birthplace place = DrawBirthplace(settings, random);
    const Vec3 heading = InsideCone(settings.direction, settings.cone, random);
    particle.start = place.point;
    particle.velocity = heading * settings.speed.Draw(random);
    particle.velocity += place.away * settings.outward.Draw(random);
    particle.life = settings.life.Draw(random);
    particle.orbit = settings.orbit.Draw(random);
    particle.phase = random.Range(0, 2 * Pi);
    particle.size = settings.size.Draw(random);
    particle.angle = settings.angle.Draw(random);
    particle.spin = settings.spin.Draw(random);
    particle.tumble = settings.tumble.Draw(random);
    particle.color = settings.colors[random.IntBelow(0, static_cast<int>(settings.colors.size()))];
    return particle;
}

Vec3 Particle::PositionAt(float age, const EmitterPose& from, const ParticleSettings& settings) const {
    constexpr float NoticeableDrag = 0.01f;
    constexpr float SwaySpeed = 2.5f;

    // How far a unit of speed and a unit of gravity have carried it against the drag.
    float coasted = age;
    float fallen = age * age / 2;
    if (settings.drag > NoticeableDrag) {
        coasted = (1 - std::exp(-settings.drag * age)) / settings.drag;
        fallen = (age - coasted) / settings.drag;
    }

    Vec3 local = start + velocity * coasted;
    if (orbit != 0) local = AngleAxis(orbit * age, settings.direction) * local;

    Vec3 drift = axis::Down * (settings.gravity * fallen);
    if (settings.sway != 0) {
        const auto swing = [this](float t) {
            return Vec3(std::sin(t + phase), 0.4f * std::sin(1.3f * t + 3 * phase), std::sin(0.8f * t + 2 * phase));
        };
        drift += (swing(SwaySpeed * age) - swing(0)) * (settings.sway / 2);
    }
    return from.ToWorld(local) + drift * from.SizeFactor();
}

} // namespace engine
