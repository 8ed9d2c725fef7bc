/*
 * Owns the list of items in flight and drives them. AddItemToAbsorb gives an item its landing
 * point and speed, OnFrame turns the node and steps each item, and Arrive announces the item,
 * takes it off the list and despawns it.
 */
#include "game/world/resources/ResourceTornadoAbsorber.h"

namespace game {

void ResourceTornadoAbsorber::Describe(Fields& fields) {
    fields.Optional("_rotationSpeed", _rotationSpeed);
    fields.Required("_absorbSpeed", _absorbSpeed);
    fields.Optional("_perItemSpeedMultiplyerRange", _perItemSpeedMultiplyerRange);
    fields.Optional("_additionalHeight", _additionalHeight);
    fields.Optional("_heightOverDistanceTornado", _heightOverDistanceTornado);
    fields.Optional("_speedToCenterMultiplyer", _speedToCenterMultiplyer);
    fields.Optional("_scaleOverDistance", _scaleOverDistance);
    fields.Optional("_maxRadiusDeviationFromCenter", _maxRadiusDeviationFromCenter);
}

void ResourceTornadoAbsorber::AddItemToAbsorb(AbsorbingGameResource& item) {
    const Vec2 deviation = Random::InsideUnitCircle() * _maxRadiusDeviationFromCenter;
    item.SetTornado(*this, {deviation.x, 0, deviation.y}, Random::Range(_perItemSpeedMultiplyerRange));
    // Listed before the event, so that a listener's count includes the new item.
    _absorbingItems.emplace_back(item);
    ItemStartAbsorbing.Raise(item);
}

void ResourceTornadoAbsorber::AbsorbAll() {
    // Empty references go first, because the loop dereferences what is left. Each Arrive shortens
    // the list, which ends the loop.
    std::erase(_absorbingItems, Ref<AbsorbingGameResource>());
    while (!_absorbingItems.empty()) Arrive(*_absorbingItems.back());
}

void ResourceTornadoAbsorber::OnFrame() {
    GetNode().Rotate(AngleAxis(_rotationSpeed * Time::Delta(), axis::Up));
    std::erase(_absorbingItems, Ref<AbsorbingGameResource>());
    // Backwards, because Arrive erases from the list. If item 1 of 0 to 2 arrives, item 2 moves
    // into its place but has had its step, and item 0 is next.
    for (int i = AbsorbingItemsCount() - 1; i >= 0; --i) {
        AbsorbingGameResource& item = *_absorbingItems[i];
        if (item.UpdateAbsorption(Time::Delta(), _absorbSpeed, _speedToCenterMultiplyer)) Arrive(item);
    }
}

void ResourceTornadoAbsorber::Arrive(AbsorbingGameResource& item) {
    // Whatever a listener throws, the item must not arrive again in the next frame.
    ItemAbsorbed.RaiseIsolated("an item's arrival", item);
    // Off the list before Despawn, which may hand the item back for reuse.
    std::erase(_absorbingItems, &item);
    item.Despawn();
}

REGISTER_COMPONENT(ResourceTornadoAbsorber);

} // namespace game
