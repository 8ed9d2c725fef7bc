/*
 * Turns a particle at one age into a rectangle in the world for one view. The centre comes from
 * PositionAt and the two axes from the facing; then the axes are turned, the width is narrowed by
 * the tumble and the centre is pulled towards the camera. Stretching measures motion along the up
 * axis, so it has to come before the turn.
 */
#include "engine/particles/ParticleQuad.h"

namespace engine {
namespace {

/// The time over which a stretched particle's motion is measured.
constexpr float Instant = 0.01f;

struct Axes {
    Vec3 right;
    Vec3 up;
};

/// Faces the camera, with the top where `course` points on the screen.
Axes PointingAlong(Vec3 course, const View& view) {
    const Vec3 right = Normalized(Cross(course, view.forward));
    // A course that is zero or runs along the line of sight gives no right, so the camera's own
    // axes stand in.
    if (right == Vec3(0)) return {view.right, view.up};
    return {right, Cross(view.forward, right)};
}

Axes Across(Vec3 normal) {
    const Vec3 up = Normalized(Cross(std::abs(normal.x) < 0.9f ? axis::Right : axis::Up, normal));
    return {Cross(normal, up), up};
}

Vec3 LeanedToCamera(Vec3 normal, const View& view) {
    constexpr float LeastOpening = 0.55f;
    const float opening = Dot(normal, view.forward);
    const float lacking = std::max(LeastOpening - std::abs(opening), 0.0f);
    // A normal at right angles to the view gets 0.55 of the view direction added and leans by
    // about 29 degrees; from an opening of 0.55 nothing is added. The sign follows the side
    // already showing, so the lean never passes through edge-on.
    return Normalized(normal + view.forward * std::copysign(lacking, opening));
}

Axes Turned(Axes axes, float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians);
    const float cosine = std::cos(degrees * DegreesToRadians);
    return {axes.right * cosine - axes.up * sine, axes.up * cosine + axes.right * sine};
}

} // namespace

ParticleQuad ParticleQuad::Of(const Particle& particle, float age, const EmitterPose& from,
                              const ParticleSettings& settings, const View& view) {
    // Relies on the life being above 0, which ParticleSettings::Describe demands.
    const float progress = age / particle.life;
    const float growth = settings.sizeOverLife.Evaluate(progress);
    Vec3 center = particle.PositionAt(age, from, settings);
    Vec2 size = Vec2(1, settings.aspect) * (particle.size * growth * from.SizeFactor());

    Axes axes{view.right, view.up};
    switch (settings.facing) {
        case ParticleFacing::Camera: break;
        case ParticleFacing::Flat: axes = Across(from.rotation * settings.direction); break;
        case ParticleFacing::Hoop: axes = Across(LeanedToCamera(from.rotation * settings.direction, view)); break;
        case ParticleFacing::Standing: axes = PointingAlong(from.rotation * settings.direction, view); break;
        case ParticleFacing::Stretched: {
            const Vec3 velocity = (particle.PositionAt(age + Instant, from, settings) - center) / Instant;
            axes = PointingAlong(velocity, view);
            // Only motion across the screen lengthens it: a speed of 4 across the view with a
            // stretch of 0.1 adds 0.4 at a growth of 1. The velocity is already in world units, so
            // the size factor is not applied again.
            size.y += Dot(velocity, axes.up) * settings.stretch * growth;
            break;
        }
    }
    axes = Turned(axes, particle.angle + particle.spin * age);
    // The phase is in radians and the tumble in degrees. A negative cosine mirrors the particle,
    // as if its back were showing.
    if (particle.tumble != 0) size.x *= std::cos(particle.phase + particle.tumble * age * DegreesToRadians);

    // Along the line of sight, so that it stays where it was on the screen.
    if (settings.nearer != 0) {
        const Vec3 sight = view.orthographic ? view.forward : Normalized(center - view.position);
        center -= sight * (settings.nearer * from.SizeFactor());
    }

    Color color = particle.color * settings.colorOverLife.Evaluate(progress);
    color.a *= settings.alphaOverLife.Evaluate(progress);
    return {center, axes.right * (size.x / 2), axes.up * (size.y / 2), color};
}

} // namespace engine
