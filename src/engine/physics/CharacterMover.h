#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace engine {

class CapsuleProbe;
struct Touch;

/// A character's collider and its way of walking: an upright capsule that stands on its node's position.
///
/// It keeps no position of its own, so the node may be placed directly or ride a moving parent.
class CharacterMover final : public CapsuleCollider {
public:
    void Describe(Fields& fields) override;

    /// Leaves any solid that it is in, then walks as far as the solids on the layers that touch its own allow. It
    /// slides along walls and follows ramps and stairs up and down. Nothing pulls it down over a drop.
    void Move(Vec3 displacement);

private:
    /// Where a short level move of the capsule's centre ends.
    Vec3 Stride(CapsuleProbe& probe, Vec3 from, Vec3 motion) const;
    bool IsGround(const Volume& volume, const Touch& touch) const;

    float stepHeight = 0.4f;
    /// The steepest ground that it walks up, in degrees.
    float slopeLimit = 46;
};

} // namespace engine
