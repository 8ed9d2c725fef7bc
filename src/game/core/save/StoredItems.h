#pragma once

#include <list>
#include <stdexcept>

#include "game/Prelude.h"

namespace game {

/// What the stored list and the stored dictionary have in common.
namespace stored {

/// Values and plain records compare by their contents; records that hold stored containers, by identity.
template <class T>
bool AreEqual(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        return &a == &b;
    }
}

/// Throws when the items do not fit into `array` from `arrayIndex` on.
template <class T>
void CopyItems(const std::list<T>& items, std::span<T> array, int arrayIndex) {
    if (arrayIndex < 0 || arrayIndex + std::ssize(items) > std::ssize(array))
        throw std::out_of_range("the items do not fit into the array");
    std::ranges::copy(items, array.begin() + arrayIndex);
}

/// Reads or writes the member "items". A list in the text replaces the items that were there; one that cannot be read
/// leaves them.
template <class T>
void DescribeItems(Fields& fields, std::list<T>& items) {
    fields.Optional("items", items);
}

} // namespace stored

} // namespace game
