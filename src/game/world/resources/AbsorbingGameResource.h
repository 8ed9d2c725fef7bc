#pragma once

#include "game/Prelude.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

class ResourceTornadoAbsorber;

/// One item of a resource, lying in the world or on its way into a whirl.
class AbsorbingGameResource final : public Component {
public:
    void Describe(Fields& fields) override;

    game::GameResourceType GameResourceType() const { return gameResourceType; }

    /// Begins the flight to a point in the whirl's own space, as a child of the whirl.
    void SetTornado(ResourceTornadoAbsorber& tornado, Vec3 targetPosition, float absorbSpeedMultiplier);
    /// One step of the flight. True when the item has arrived.
    bool UpdateAbsorption(float deltaTime, float absorbSpeed, const Curve& speedToCenterCurve);
    bool IsInFlight() const { return static_cast<bool>(_absorber); }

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

    Ref<ResourceTornadoAbsorber> _absorber;
    Vec3 _rotationSpeed;
    Vec3 _startPosition;
    Vec3 _targetPosition;
    float _absorbSpeedMultiplier = 1;
    float _currentHeightMultiplier = 1;
    float _passedT = 0;
};

} // namespace game
