#pragma once

#include "engine/content/DataValue.h"

namespace engine {

/// Assembles a `DataValue` from a parser's events.
class DataBuilder {
public:
    /// Deeper input would overflow the stack of whatever walks or frees the result.
    static constexpr std::size_t MaxDepth = 64;

    /// Names the next value of the open map.
    void SetKey(std::string name) { open.back().nextKey = std::move(name); }
    bool ExpectsKey() const { return !open.empty() && open.back().value.IsMap() && !open.back().nextKey; }

    void Add(DataValue value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (Level& level = open.back(); level.value.IsMap()) {
            level.value.Add(*std::exchange(level.nextKey, std::nullopt), std::move(value));
        } else {
            level.value.Add(std::move(value));
        }
    }

    /// Begins a list or a map. False when that nests too deep.
    [[nodiscard]] bool Open(DataValue container) {
        open.push_back({std::move(container)});
        return open.size() <= MaxDepth;
    }

    /// Ends the innermost list or map and hands it back, to be added.
    DataValue Close() {
        DataValue container = std::move(open.back().value);
        open.pop_back();
        return container;
    }

    DataValue TakeResult() { return std::move(result); }

private:
    struct Level {
        DataValue value;
        std::optional<std::string> nextKey;
    };

    std::vector<Level> open;
    DataValue result;
};

} // namespace engine
