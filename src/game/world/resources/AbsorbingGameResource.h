#pragma once

#include "game/Prelude.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

/// One item of a resource, lying in the world or on its way into a whirl.
class AbsorbingGameResource final : public Component {
public:
    void Describe(Fields& fields) override;

    game::GameResourceType GameResourceType() const { return gameResourceType; }

    /// Ends the item's use: its pool, if it has one, takes it back.
    void Despawn();

    static float GetDistanceSquared(Vec3 a, Vec3 b) { return DistanceSquared(a, b); }
    static float GetDistanceXZ(Vec3 a, Vec3 b) { return GetMagnitudeXZ(a - b); }
    static float GetDistanceXZ(Vec2 a, Vec2 b) { return Distance(a, b); }
    static float GetMagnitudeXZ(Vec3 v) { return Length(Flattened(v)); }

    Event<AbsorbingGameResource&> OnDespawn;
    /// The item comes from an advertisement's reward.
    bool IsAdReward = false;

private:
    game::GameResourceType gameResourceType = GameResourceType::Book;
    /// The part that spins in flight.
    Ref<Node> meshTransform;
    Vec2 heightMultiplierRange{0.8f, 1.2f};
    /// The spin may be reversed.
    bool canBeNegative = true;
    /// Degrees a second.
    Vec3 rotationRangeMin{200};
    Vec3 rotationRangeMax{720};
    Vec3 originalScale{0.7f};
};

} // namespace game
