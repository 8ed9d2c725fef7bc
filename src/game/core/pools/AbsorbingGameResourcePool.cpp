/*
 * Keeps idle items on a stack. `Get` takes the latest and activates it; the item's despawn event
 * brings it back through `ReturnToPool`, which deactivates it and then stores or destroys it.
 */
#include "game/core/pools/AbsorbingGameResourcePool.h"

namespace game {

AbsorbingGameResourcePool::AbsorbingGameResourcePool(Template itemTemplate, int defaultCapacity, int maxSize)
    : _absorbingGameResourceTemplate(std::move(itemTemplate)), _maxSize(maxSize) {
    _idleItems.reserve(defaultCapacity);
}

AbsorbingGameResource& AbsorbingGameResourcePool::Get() {
    // An idle item dies with whatever node it was last put under.
    Ref<AbsorbingGameResource> item;
    while (!item && !_idleItems.empty()) {
        item = _idleItems.back();
        _idleItems.pop_back();
    }
    if (!item) item = Create();

    item->GetNode().SetActive(true);
    return *item;
}

void AbsorbingGameResourcePool::ReturnToPool(AbsorbingGameResource& item) {
    item.GetNode().SetActive(false);
    // The limit counts idle items, not those on loan. With a limit of 100, the hundredth idle item
    // is kept and the next one is destroyed.
    if (std::ssize(_idleItems) < _maxSize) {
        _idleItems.emplace_back(item);
    } else {
        item.GetNode().Destroy();
    }
}

void AbsorbingGameResourcePool::Clear() {
    for (const auto& item : _idleItems) {
        if (item) item->GetNode().Destroy();
    }
    _idleItems.clear();
}

AbsorbingGameResource& AbsorbingGameResourcePool::Create() {
    auto& item = _absorbingGameResourceTemplate.Instantiate<AbsorbingGameResource>(Vec3(), Quat());
    // Subscribed once, when the item is made. Subscribing on each loan would return the item
    // several times for one despawn.
    item.OnDespawn.Subscribe(*this, &AbsorbingGameResourcePool::ReturnToPool);
    item.GetNode().SetActive(false);
    return item;
}

} // namespace game
