#pragma once

#include <list>
#include <stdexcept>

#include "game/Prelude.h"
#include "game/core/save/StoredItems.h"

namespace game {

/// A saved map that keeps its entries in the order they were added and announces every change. A value keeps its
/// address for as long as its key is present.
template <class TKey, class TValue>
class StoredDictionary {
public:
    struct KeyValuePair {
        TKey Key{};
        TValue Value{};

        void Describe(Fields& fields) {
            fields.Optional("Key", Key);
            fields.Optional("Value", Value);
        }
    };

    using Dictionary = std::map<TKey, TValue>;

    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return false; }
    std::equal_to<TKey> Comparer() const { return {}; }

    /// -1 for an absent key.
    int GetIndex(const TKey& key) const {
        const auto entry = std::ranges::find(items, key, &KeyValuePair::Key);
        return entry == items.end() ? -1 : static_cast<int>(std::distance(items.begin(), entry));
    }

    bool ContainsKey(const TKey& key) const { return GetIndex(key) >= 0; }
    bool ContainsValue(const TValue& value) const {
        return std::ranges::any_of(items,
                                   [&](const KeyValuePair& entry) { return stored::AreEqual(entry.Value, value); });
    }
    bool Contains(const KeyValuePair& pair) const {
        const TValue* value = TryGetValue(pair.Key);
        return value && stored::AreEqual(*value, pair.Value);
    }

    /// Null for an absent key.
    TValue* TryGetValue(const TKey& key) { return ContainsKey(key) ? &GetValue(key) : nullptr; }
    const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &GetValue(key) : nullptr; }

    // These throw for an absent key. Writing through the result is not announced: that is what `SetValue` is for.
    const KeyValuePair& GetItem(const TKey& key) const { return *std::next(items.begin(), RequireIndex(key)); }
    const TValue& GetValue(const TKey& key) const { return GetItem(key).Value; }
    TValue& GetValue(const TKey& key) { return std::next(items.begin(), RequireIndex(key))->Value; }

    /// Throws when the key is present.
    void Add(TKey key, TValue value) {
        if (ContainsKey(key))
            throw std::invalid_argument("Element with the same key already exists in the Dictionary.");
        items.push_back({std::move(key), std::move(value)});
        Announce();
    }
    void Add(KeyValuePair pair) { Add(std::move(pair.Key), std::move(pair.Value)); }

    /// Adds the key if it is absent.
    void SetValue(TKey key, TValue value) {
        TValue* held = TryGetValue(key);
        if (!held) return Add(std::move(key), std::move(value));
        *held = std::move(value);
        Announce();
    }

    /// False when the key is absent.
    bool Remove(const TKey& key) {
        const int index = GetIndex(key);
        if (index < 0) return false;
        items.erase(std::next(items.begin(), index));
        Announce();
        return true;
    }
    bool Remove(const KeyValuePair& pair) { return Remove(pair.Key); }

    void Clear() {
        items.clear();
        Announce();
    }

    // These make copies.
    std::vector<TKey> Keys() const { return Column(&KeyValuePair::Key); }
    std::vector<TValue> Values() const { return Column(&KeyValuePair::Value); }
    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const { stored::CopyItems(items, array, arrayIndex); }
    Dictionary GetDictionary() const {
        Dictionary copy;
        for (const auto& [key, value] : items) copy.emplace(key, value);
        return copy;
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void Describe(Fields& fields) {
        stored::DescribeItems(fields, items);
        // Only a damaged text has a key twice; its first entry stands.
        if (fields.IsReading())
            items.remove_if([this](const KeyValuePair& entry) { return &GetItem(entry.Key) != &entry; });
    }

    /// Raised with a copy of the entries.
    Event<const Dictionary&> OnCollectionChanged;

private:
    int RequireIndex(const TKey& key) const {
        const int index = GetIndex(key);
        if (index < 0) throw std::out_of_range("the stored dictionary has no such key");
        return index;
    }

    template <class T>
    std::vector<T> Column(T KeyValuePair::* member) const {
        std::vector<T> column;
        for (const KeyValuePair& entry : items) column.push_back(entry.*member);
        return column;
    }

    void Announce() const {
        if (OnCollectionChanged.HasSubscribers()) OnCollectionChanged.Raise(GetDictionary());
    }

    std::list<KeyValuePair> items;
};

} // namespace game
