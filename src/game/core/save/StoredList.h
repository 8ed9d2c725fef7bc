#pragma once

#include <list>
#include <stdexcept>

#include "game/Prelude.h"
#include "game/core/save/StoredItems.h"

namespace game {

/// A saved list that announces additions and removals. An item keeps its address for as long as it is in the list,
/// so a scene object may hold on to its own record.
template <class T>
class StoredList {
public:
    using Items = std::list<T>;

    StoredList() = default;
    explicit StoredList(Items initial) : items(std::move(initial)) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when no item from `startIndex` on is equal.
    int IndexOf(const T& item, int startIndex = 0) const {
        int index = 0;
        for (const T& held : items) {
            if (index >= startIndex && stored::AreEqual(held, item)) return index;
            ++index;
        }
        return -1;
    }

    /// Throws for an index outside the list. Writing through the result is not announced.
    T& Item(int index) { return *std::next(items.begin(), Checked(index)); }
    const T& Item(int index) const { return *std::next(items.begin(), Checked(index)); }

    /// The first item that satisfies the predicate, or null.
    template <class Predicate>
    T* Find(Predicate matches) {
        const auto found = std::find_if(items.begin(), items.end(), matches);
        return found == items.end() ? nullptr : &*found;
    }

    /// Returns the item as the list holds it.
    T& Add(T item) {
        T& added = items.emplace_back(std::move(item));
        OnCollectionChanged.Raise(items);
        return added;
    }

    void AddRange(Items more) {
        items.splice(items.end(), more);
        OnCollectionChanged.Raise(items);
    }

    /// Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        items.erase(std::next(items.begin(), index));
        OnCollectionChanged.Raise(items);
        return true;
    }

    // These three are not announced.
    void AddSilently(T item) { items.push_back(std::move(item)); }
    void UpdateItems(Items replacement) { items = std::move(replacement); }
    void Clear() { items.clear(); }

    void CopyTo(std::span<T> array, int arrayIndex) const { stored::CopyItems(items, array, arrayIndex); }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void Describe(Fields& fields) { stored::DescribeItems(fields, items); }

    Event<const Items&> OnCollectionChanged;

private:
    int Checked(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("the stored list has no item at this index");
        return index;
    }

    Items items;
};

} // namespace game
