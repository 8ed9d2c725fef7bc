#pragma once

// Only for this folder's .cpp files.

#include "engine/physics/PhysicsWorld.h"

namespace engine {

/// An upright capsule that tries out positions of its centre among the solids that a collider can meet.
class CapsuleProbe {
public:
    /// The outer layer of the capsule, which may sink into a solid before it is pushed out.
    static constexpr float Skin = 0.02f;

    struct Blow : Touch {
        const Volume* volume = nullptr;
    };

    explicit CapsuleProbe(const Collider& collider);

    /// From the centre down to the feet.
    float HalfHeight() const { return extents.y; }

    /// The first solid in the way.
    std::optional<Blow> Cast(Vec3 from, Vec3 motion, const Volume* ignored = nullptr);
    /// Moves as far as it can.
    Vec3 Advance(Vec3 from, Vec3 motion);
    /// Moves level with the ground, along whatever is in the way.
    Vec3 Slide(Vec3 from, Vec3 motion, const Volume* ignored = nullptr);
    /// The nearest place outside the solids that can be reached without passing through others.
    Vec3 PushOut(Vec3 center);

private:
    std::span<Volume* const> Near(Vec3 from, Vec3 to);
    bool Blocks(const Volume& volume) const;
    Vec3 Leave(Vec3 center, const Volume& volume, Penetration penetration);
    /// How far it has to go in a direction to be clear of a convex volume.
    float DistanceOut(Vec3 center, const Volume& volume, Vec3 direction) const;

    PhysicsWorld& world;
    const Node& owner;
    LayerMask layers;
    Vec3 extents;
    btCapsuleShape shape;
};

} // namespace engine
