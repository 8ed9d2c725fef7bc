#pragma once

#include <deque>

#include "game/Prelude.h"

namespace game {

/// A component that is prepared once, when it is made.
template <class T>
concept IInitializeable = std::derived_from<T, Component> && requires(T& item) { item.Initialize(); };

/// Hands out copies of a template in turn, and makes another whenever none is free.
template <IInitializeable T>
class QueuePool {
public:
    QueuePool(Template source, int startCount, bool disableOnFirstSpawn) : _template(std::move(source)) {
        for (int i = 0; i < startCount; ++i) {
            T& item = Create(Vec3(), Quat());
            if (disableOnFirstSpawn) item.GetNode().SetActive(false);
            _items.emplace_back(item);
        }
    }

    T& GetItem(Vec3 position, Quat rotation) {
        if (_items.empty()) return Create(position, rotation);

        const Ref<T> item = _items.front();
        _items.pop_front();
        item->GetNode().SetPosition(position);
        item->GetNode().SetRotation(rotation);
        item->GetNode().SetActive(true);
        return *item;
    }

    void ReturnItem(T& item) {
        item.GetNode().SetActive(false);
        _items.emplace_back(item);
    }

private:
    T& Create(Vec3 position, Quat rotation) {
        T& item = _template.Instantiate<T>(position, rotation);
        item.Initialize();
        return item;
    }

    std::deque<Ref<T>> _items;
    Template _template;
};

} // namespace game
