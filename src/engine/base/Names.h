#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// A type's name as written in the code, with its namespace.
std::string TypeName(const std::type_info& type);

/// " (did you mean 'x'?)" with the candidate that is spelt most like `name`; empty without candidates.
std::string SuggestName(std::string_view name, std::span<const std::string_view> candidates);

/// How many letters must be added, dropped or changed to turn one name into the other.
std::size_t SpellingDistance(std::string_view a, std::string_view b);

namespace detail {
inline constexpr std::size_t MaxEnumerators = 40;

/// The compiler spells the enumerator out in this function's signature, or a cast for a value without a name.
template <auto Enumerator>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]", text.find('=')));
    text = text.substr(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, std::size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto enumeratorNames = EnumeratorNames<E>(std::make_index_sequence<MaxEnumerators>());
} // namespace detail

/// The names of an `enum class` whose values run from 0 without gaps, by value.
template <class E>
constexpr std::span<const std::string_view> EnumNames() {
    const auto& names = detail::enumeratorNames<E>;
    static_assert(detail::enumeratorNames<E>.back().empty(), "raise MaxEnumerators");
    std::size_t count = 0;
    while (!names[count].empty()) ++count;
    return {names.data(), count};
}

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::MaxEnumerators ? detail::enumeratorNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto names = EnumNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace engine
