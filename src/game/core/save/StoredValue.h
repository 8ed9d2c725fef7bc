#pragma once

#include "game/Prelude.h"

namespace game {

/// One saved value that announces its changes.
template <class T>
class StoredValue {
public:
    StoredValue() = default;
    explicit StoredValue(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }

    void SetValue(T newValue) {
        if (newValue == value) return;
        value = std::move(newValue);
        OnValueChanged.Raise(value);
    }

    void Describe(Fields& fields) { fields.Optional("value", value); }

    /// Raised with the new value, once it is stored.
    Event<T> OnValueChanged;

private:
    T value{};
};

} // namespace game
