#pragma once

#include "game/Prelude.h"

namespace game {

/// A short queue that keeps only its newest `Size` items, oldest first.
template <class T>
class FixedSizedQueue {
public:
    explicit FixedSizedQueue(int size) : Size(size) {}

    void Enqueue(T item) {
        _items.push_back(std::move(item));
        while (Count() > std::max(Size, 0)) _items.erase(_items.begin());
    }

    // These two throw when the queue is empty.
    const T& Peek() const { return _items.at(0); }
    T Dequeue() {
        T oldest = Peek();
        _items.erase(_items.begin());
        return oldest;
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    int Size;

private:
    std::vector<T> _items;
};

} // namespace game
