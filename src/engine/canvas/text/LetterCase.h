#pragma once

#include <string>
#include <string_view>

namespace engine {

// For UTF-8 in any alphabet, letter by letter, whatever the device's language.
std::string ToLowerCase(std::string_view text);
std::string ToUpperCase(std::string_view text);

} // namespace engine
