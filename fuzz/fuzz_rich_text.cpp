// Rich text from any bytes: the first byte chooses literal or tagged. Every letter is a code point a font can be asked
// for, a literal text shows each of its code points, and tags never add letters.
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/Utf8.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const bool literal = bytes[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    std::vector<Letter> letters;
    ParseRichText(text, literal, letters);
    const auto count = static_cast<std::size_t>(CountCodePoints(text));
    if (literal ? letters.size() != count : letters.size() > count) __builtin_trap();
    for (const Letter& letter : letters) {
        if (letter.code > 0x10FFFF || (letter.code >= 0xD800 && letter.code <= 0xDFFF)) __builtin_trap();
        if (letter.color && !(std::isfinite(letter.color->r) && std::isfinite(letter.color->a))) __builtin_trap();
    }
    return 0;
}
