#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first code point off a text that is not empty. A faulty byte gives the replacement character.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t code);
int CountCodePoints(std::string_view text);
/// The first `count` code points.
std::string_view FirstCodePoints(std::string_view text, int count);

} // namespace engine
