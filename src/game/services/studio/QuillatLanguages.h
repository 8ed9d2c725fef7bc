#pragma once

#include <string_view>

namespace QuillatSpace {

// clang-format off
enum class QuillatLanguages {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hugarian, Hungarian = Hugarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
    Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
    Unknown, Hindi,
};
// clang-format on

std::string_view LanguageName(QuillatLanguages language);
/// The language with this ISO 639 code, or `Unknown`.
QuillatLanguages LanguageOfCode(std::string_view code);

} // namespace QuillatSpace
