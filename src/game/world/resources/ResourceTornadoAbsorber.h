#pragma once

#include "game/Prelude.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

/// A spinning node that pulls items to its centre. They fly straight in its own space, which is a spiral in the world.
class ResourceTornadoAbsorber final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddItemToAbsorb(AbsorbingGameResource& item);
    /// Lets every item in flight arrive now.
    void AbsorbAll();
    int AbsorbingItemsCount() const { return static_cast<int>(_absorbingItems.size()); }

    float GetAdditionalHeightOverDistanceToCenterNormalized(float progress) const {
        return _heightOverDistanceTornado.Evaluate(progress) * _additionalHeight;
    }
    float GetScaleMultiplier(float progress) const { return _scaleOverDistance.Evaluate(progress); }

    Event<AbsorbingGameResource&> ItemStartAbsorbing;
    /// The arriving item still counts as in flight.
    Event<AbsorbingGameResource&> ItemAbsorbed;

private:
    void OnFrame() override;
    void Arrive(AbsorbingGameResource& item);

    float _rotationSpeed = 90;
    /// Roughly the seconds that a flight takes.
    float _absorbSpeed = 0;
    Vec2 _perItemSpeedMultiplyerRange{1};
    float _additionalHeight = 3;
    Curve _heightOverDistanceTornado = Curve::SmoothStep(1, 0);
    Curve _speedToCenterMultiplyer = Curve::SmoothStep(1, 2);
    Curve _scaleOverDistance = Curve::SmoothStep(1, 0);
    float _maxRadiusDeviationFromCenter = 0;

    /// In the order they joined.
    std::vector<Ref<AbsorbingGameResource>> _absorbingItems;
};

} // namespace game
