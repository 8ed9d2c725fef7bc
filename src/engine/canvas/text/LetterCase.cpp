/*
 * Changes the case of UTF-8 text by decoding each code point, mapping it through a locale and
 * encoding it again. One code point gives exactly one, so a letter never grows into two, though
 * its byte length may change. Faulty bytes come out as replacement characters.
 */
#include "engine/canvas/text/LetterCase.h"

#include <locale>
#include <stdexcept>

#include "engine/canvas/text/Utf8.h"

namespace engine {
namespace {

/// Where the system has no Unicode tables, only ASCII letters change.
std::locale UnicodeLocale() {
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string ChangeCase(std::string_view text, wchar_t (*change)(wchar_t, const std::locale&)) {
    // Built once, at the first call, since looking up a named locale is costly.
    static const std::locale unicode = UnicodeLocale();
    std::string changed;
    while (!text.empty()) {
        AppendCodePoint(changed, static_cast<char32_t>(change(static_cast<wchar_t>(TakeCodePoint(text)), unicode)));
    }
    return changed;
}

} // namespace

std::string ToLowerCase(std::string_view text) {
    return ChangeCase(text, std::tolower<wchar_t>);
}

std::string ToUpperCase(std::string_view text) {
    return ChangeCase(text, std::toupper<wchar_t>);
}

} // namespace engine
