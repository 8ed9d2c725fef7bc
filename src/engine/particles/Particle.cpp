/*
 * Draws a particle's random properties once, then works out its place at a given age from them by
 * formula. Draw turns the caller's spot and some random numbers into a birthplace, a velocity and
 * the rest, in the emitter's space; birth and origin keep their defaults. PositionAt changes
 * nothing, so ages can be asked for in any order, but the settings' direction must be a unit
 * vector.
 */
#include "engine/particles/Particle.h"

namespace engine {
namespace {

/// A direction at `tilt` radians from the axis, and `turn` of the way round it.
Vec3 AroundAxis(Vec3 unitAxis, float tilt, float turn) {
    // Right would be parallel to an axis along x and give no side, so Up takes over there.
    const Vec3 side = Normalized(Cross(unitAxis, std::abs(unitAxis.x) < 0.9f ? axis::Right : axis::Up));
    return unitAxis * std::cos(tilt) + AngleAxis(360 * turn, unitAxis) * side * std::sin(tilt);
}

/// Maps the unit square evenly onto the directions within a cone.
Vec3 InsideCone(Vec3 unitAxis, float degrees, Vec2 spot) {
    if (degrees == 0) return unitAxis;
    // Even steps in the cosine cover even areas of the sphere. With 90 degrees and spot.y at 0.5
    // the cosine is 0.5 and the tilt 60 degrees, so half the directions of a dome lie within 60
    // degrees of its axis.
    return AroundAxis(unitAxis, std::acos(Lerp(1.0f, std::cos(degrees * DegreesToRadians), spot.y)), spot.x);
}

struct Birthplace {
    Vec3 point;
    Vec3 away;
};

Birthplace FindBirthplace(const ParticleSettings& settings, Vec2 spot, float depth) {
    // The root keeps the middle from being crowded.
    const auto at = [&settings](Vec3 away, float share) {
        return Birthplace{away * Lerp(settings.radius.min, settings.radius.max, std::sqrt(share)), away};
    };
    switch (settings.shape) {
        case EmitterShape::Sphere: return at(InsideCone(settings.direction, 180, spot), depth);
        case EmitterShape::Dome: return at(InsideCone(settings.direction, 90, spot), depth);
        case EmitterShape::Disc: return at(AroundAxis(settings.direction, Pi / 2, spot.x), spot.y);
        case EmitterShape::Box: break;
    }
    const Vec3 point = (Vec3(spot.x, depth, spot.y) - 0.5f) * settings.box;
    return {point, Normalized(point)};
}

} // namespace

Particle Particle::Draw(const ParticleSettings& settings, Vec2 spot, RandomGenerator& random) {
    Particle particle;
    const Birthplace place = FindBirthplace(settings, spot, random.Value());
    const Vec3 heading = InsideCone(settings.direction, settings.cone, Vec2{random.Value(), random.Value()});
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
        // The speed dies away exponentially. With a drag of 2, an age of 1 gives 0.43 coasted and
        // 0.28 fallen, against 1 and 0.5 without drag.
        coasted = (1 - std::exp(-settings.drag * age)) / settings.drag;
        fallen = (age - coasted) / settings.drag;
    }

    Vec3 local = start + velocity * coasted;
    if (orbit != 0) local = AngleAxis(orbit * age, settings.direction) * local;

    // Kept apart from the local place, so that gravity and sway follow the world's axes however
    // the emitter is turned.
    Vec3 drift = axis::Down * (settings.gravity * fallen);
    if (settings.sway != 0) {
        const auto swing = [this](float t) {
            return Vec3(std::sin(t + phase), 0.4f * std::sin(1.3f * t + 3 * phase), std::sin(0.8f * t + 2 * phase));
        };
        // Taking away swing(0) makes the sway zero at birth whatever the phase, so the particle
        // starts at its birthplace.
        drift += (swing(SwaySpeed * age) - swing(0)) * (settings.sway / 2);
    }
    return from.ToWorld(local) + drift * from.SizeFactor();
}

} // namespace engine
