/*
 * Finds where an upright capsule can go by testing it against the world's solids. Near gathers
 * candidates by bounding box, Blocks filters them, and the exact shape is then cast or overlapped
 * one volume at a time. Slide repeats Cast along walls, while PushOut looks for the deepest
 * overlap and lets Leave pick a way out, which uses casts again. Node poses are taken over once,
 * in the constructor, so a probe should not be kept while other nodes move.
 */
#include "engine/physics/CapsuleProbe.h"

namespace engine {
namespace {

constexpr int MaxSlides = 4;
constexpr int MaxPushes = 4;
constexpr int EscapeDirections = 8;
/// A normal that rises or falls by less than this belongs to a wall.
constexpr float WallNormalY = 0.7f;
constexpr float NegligibleMotion = 0.0001f;

} // namespace

CapsuleProbe::CapsuleProbe(const Collider& collider)
    : world(Global<PhysicsWorld>()),
      owner(collider.GetNode()),
      layers(LayerMask::Touching(owner.GetLayer())),
      extents(glm::max(collider.Shape().extents, Skin)),
      shape(extents.x, 2 * (extents.y - extents.x)) {
    world.FollowNodes(layers);
}

std::span<Volume* const> CapsuleProbe::Near(Vec3 from, Vec3 to) {
    return world.Near(glm::min(from, to) - extents, glm::max(from, to) + extents, layers);
}

bool CapsuleProbe::Blocks(const Volume& volume) const {
    return volume.IsSolid() && !volume.collider.GetNode().IsUnder(owner) && !volume.IsSpeck();
}

std::optional<CapsuleProbe::Blow> CapsuleProbe::Cast(Vec3 from, Vec3 motion, const Volume* ignored) {
    std::optional<Blow> first;
    for (const Volume* volume : Near(from, from + motion)) {
        if (volume == ignored || !Blocks(*volume)) continue;
        const std::optional<Touch> touch = volume->CastShape(shape, ToBullet(from, {}), motion);
        // Candidates come in the order in which they were switched on, so at equal fractions the
        // earlier one stays.
        if (touch && (!first || touch->fraction < first->fraction)) first = Blow{*touch, volume};
    }
    return first;
}

Vec3 CapsuleProbe::Advance(Vec3 from, Vec3 motion) {
    const std::optional<Blow> blow = Cast(from, motion);
    return from + motion * (blow ? blow->fraction : 1);
}

Vec3 CapsuleProbe::Slide(Vec3 from, Vec3 motion, const Volume* ignored) {
    const Vec3 wish = motion;
    for (int slide = 0; slide < MaxSlides && Length(motion) > NegligibleMotion; ++slide) {
        const std::optional<Blow> blow = Cast(from, motion, ignored);
        if (!blow) return from + motion;
        from += motion * blow->fraction;
        // What is left of the way: a hit at 0.25 leaves three quarters for the next round.
        motion *= 1 - blow->fraction;
        const Vec3 wall = Normalized(Flattened(blow->normal));
        // Takes out the part that leads into the wall and keeps the part along it. The wall's
        // normal was flattened first, so a leaning wall cannot lift the capsule.
        motion -= wall * Dot(motion, wall);
        // In a corner, the second wall would lead backward, and the character would tremble there.
        if (Dot(motion, wish) <= 0) break;
    }
    return from;
}

Vec3 CapsuleProbe::PushOut(Vec3 center) {
    btCollisionObject capsule;
    capsule.setCollisionShape(&shape);
    for (int push = 0; push < MaxPushes; ++push) {
        capsule.setWorldTransform(ToBullet(center, {}));
        // Starting from the skin's depth lets overlaps of up to 0.02 pass as none.
        Penetration deepest{Skin};
        const Volume* inside = nullptr;
        for (Volume* volume : Near(center, center)) {
            const std::optional<Penetration> overlap = Blocks(*volume) ? world.Overlap(capsule, *volume) : std::nullopt;
            if (!overlap || overlap->depth <= deepest.depth) continue;
            deepest = *overlap;
            inside = volume;
        }
        if (!inside) break;
        // This waits until the loop is over, because the casts in Leave refill the buffer that the
        // loop's span looks into.
        center = Leave(center, *inside, deepest);
    }
    return center;
}

Vec3 CapsuleProbe::Leave(Vec3 center, const Volume& volume, Penetration penetration) {
    const auto [depth, normal] = penetration;
    if (std::abs(normal.y) < WallNormalY) {
        const Vec3 level = Flattened(normal);
        // Going level out of a leaning wall takes longer than its depth. With normal (0.8, 0.6, 0)
        // and depth 0.1 the way is 0.125, of which 0.1 counts along the normal.
        return Slide(center, level * (depth / Dot(level, level)), &volume);
    }
    // DistanceOut needs a convex volume, so a mere surface is left along the contact's normal.
    if (!volume.IsConvex()) return center + normal * depth;

    // The shortest way out of a wide solid leads through the floor or onto its roof. Only what could be a floor is
    // left upward, and anything else to the nearest side that is free.
    const float rise = DistanceOut(center, volume, axis::Up);
    // A rise of the capsule's full height would mean that even its head is below the top, so that
    // is no floor.
    if (rise < 2 * HalfHeight() - Skin) return center + axis::Up * rise;
    std::optional<Vec3> shortest;
    for (int i = 0; i < EscapeDirections; ++i) {
        const Vec3 direction = AngleAxis(360.0f * i / EscapeDirections, axis::Up) * axis::Forward;
        const Vec3 way = direction * DistanceOut(center, volume, direction);
        if ((!shortest || Length(way) < Length(*shortest)) && !Cast(center, way, &volume)) shortest = way;
    }
    // If every direction is blocked by another solid, the capsule stays where it is.
    return center + shortest.value_or(Vec3());
}

float CapsuleProbe::DistanceOut(Vec3 center, const Volume& volume, Vec3 direction) const {
    // A capsule that overlaps the volume is at most half this far from the centre of its bounds,
    // so the cast starts clear of it.
    const float beyond = 2 * (Length(volume.collider.WorldBounds().extents) + HalfHeight());
    const auto touch = volume.CastShape(shape, ToBullet(center + direction * beyond, {}), -direction * beyond);
    // The cast runs back toward the centre, so the rest of its way is the distance out: 10 beyond
    // with a touch at 0.7 gives 3.
    return touch ? beyond * (1 - touch->fraction) : beyond;
}

} // namespace engine
