#include "game/services/studio/QuillatLanguages.h"

#include <array>

namespace QuillatSpace {
namespace {

struct Language {
    std::string_view name;
    /// Two letters each, with blanks between.
    std::string_view codes;
};

// In the enumeration's order.
// clang-format off
constexpr auto Languages = std::to_array<Language>({
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"}, {"English", "en"},
    {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"}, {"German", "de"}, {"Greek", "el"},
    {"Hebrew", "he"}, {"Hugarian", "hu"}, {"Icelandic", "is"}, {"Indonesian", "id"}, {"Italian", "it"},
    {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"}, {"Lithuanian", "lt"}, {"Norwegian", "no nb nn"},
    {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"}, {"SerboCroatian", "sh sr hr bs"},
    {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"}, {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"},
    {"Ukrainian", "uk"}, {"Vietnamese", "vi"}, {"ChineseSimplified", ""}, {"ChineseTraditional", ""},
    {"Unknown", ""}, {"Hindi", "hi"},
});
// clang-format on
static_assert(Languages.size() == static_cast<std::size_t>(QuillatLanguages::Hindi) + 1);

} // namespace

std::string_view LanguageName(QuillatLanguages language) {
    return Languages.at(static_cast<std::size_t>(language)).name;
}

QuillatLanguages LanguageOfCode(std::string_view code) {
    if (code.size() != 2) return QuillatLanguages::Unknown;
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        if (Languages[i].codes.find(code) != std::string_view::npos) return static_cast<QuillatLanguages>(i);
    }
    return QuillatLanguages::Unknown;
}

} // namespace QuillatSpace
