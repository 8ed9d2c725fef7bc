#pragma once

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Names.h"
#include "engine/content/DataValue.h"

namespace engine {

/// The index of the item whose `name` content has written. Fails at `usedAt`, with a suggestion, when there is none.
template <class Item>
int IndexOfNamed(const std::vector<Item>& items, std::string_view name, std::string_view kind,
                 const DataValue& usedAt) {
    std::vector<std::string_view> names;
    for (const Item& item : items) {
        if (item.name == name) return static_cast<int>(names.size());
        names.push_back(item.name);
    }
    usedAt.Fail(fmt::format("unknown {} '{}'{}", kind, name, SuggestName(name, names)));
}

/// The items of a list that content may leave out, or write without brackets when there is only one.
inline std::vector<DataValue> OneOrMany(const DataValue& value) {
    if (value.IsNull()) return {};
    return value.IsList() ? value.Items() : std::vector{value};
}

} // namespace engine
