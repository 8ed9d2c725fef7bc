/*
 * Takes a command line apart from the left, each call cutting what it read off a view of the
 * caller's text, which must therefore outlive the object.
 */
#include "playtest/Arguments.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace playtest {

std::string Arguments::Word() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    rest.remove_prefix(rest.find_first_not_of(Blanks));
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    rest.remove_prefix(word.size());
    return std::string(word);
}

double Arguments::Number(double min, double max) {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double number = 0;
    const auto result = std::from_chars(word.data(), end, number);
    // The range test is negated so that "nan", which parses, is refused too; the pointer test
    // refuses "5x".
    if (result.ec != std::errc() || result.ptr != end || !(number >= min && number <= max)) {
        throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", word, min, max));
    }
    return number;
}

double Arguments::Seconds() {
    constexpr double Week = 7 * 24 * 3600;
    return Number(0, Week);
}

std::string Arguments::Rest() {
    // The first character is the blank after the last word, so " a b" gives "a b".
    if (rest.size() < 2) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(rest, {}).substr(1));
}

} // namespace playtest
