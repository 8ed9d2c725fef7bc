#include "engine/base/Names.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::size_t SpellingDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t changed = diagonal + (letter != b[i - 1]);
            diagonal = std::exchange(row[i], std::min({changed, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

std::string SuggestName(std::string_view name, std::span<const std::string_view> candidates) {
    if (candidates.empty()) return {};
    const auto nearest = std::ranges::min_element(candidates, {}, [name](std::string_view candidate) {
        return std::pair(SpellingDistance(name, candidate), candidate);
    });
    return " (did you mean '" + std::string(*nearest) + "'?)";
}

} // namespace engine
