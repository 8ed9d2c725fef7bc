/*
 * Decodes and encodes UTF-8 one code point at a time. Everything that reads text here goes through
 * TakeCodePoint, so counting and cutting agree even on faulty bytes, each of which counts as one
 * code point.
 */
#include "engine/canvas/text/Utf8.h"

#include <bit>

namespace engine {

namespace {

/// The least code point that needs this many bytes.
constexpr char32_t LeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The number of leading ones is the sequence's length: 0 means ASCII, and 1 marks a
    // continuation byte, which cannot begin a sequence.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    // Only the lead byte has been removed at this point, so after a fault decoding resumes at the
    // very next byte.
    if (length == 1 || length > 4 || text.size() < length - 1) return ReplacementCharacter;

    // For E2 82 AC the lead leaves 2, and the next bytes make it 0x82 and then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for zero, and surrogates.
    if (code < LeastOfLength[length] || !IsScalarValue(code)) return ReplacementCharacter;
    text.remove_prefix(length - 1);
    return code;
}

void AppendCodePoint(std::string& text, char32_t code) {
    if (!IsScalarValue(code)) code = ReplacementCharacter;
    if (code < LeastOfLength[2]) return text.push_back(static_cast<char>(code));

    const int length = code < LeastOfLength[3] ? 2 : code < LeastOfLength[4] ? 3 : 4;
    // The shifted mask sets the leading ones: for length 3 its low byte is E0, and 0x20AC adds 2
    // to give E2.
    text.push_back(static_cast<char>(0xFF00u >> length | code >> 6 * (length - 1)));
    for (int i = length - 2; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (code >> 6 * i & 0x3F)));
}

int CountCodePoints(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

// The result views the caller's bytes. A count of 0 or less gives an empty view.
std::string_view FirstCodePoints(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine
