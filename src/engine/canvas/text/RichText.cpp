/*
 * Turns marked-up text into a flat list of letters, each with the colour in force where it stands.
 * The parser tries a tag at the current place and otherwise takes one code point, so a rejected
 * tag comes out as ordinary letters. Positions are left for the layout to fill in.
 */
#include "engine/canvas/text/RichText.h"

#include <charconv>

#include "engine/canvas/text/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view ColorTag = "color=";
// In bytes, with both brackets. It bounds the search for '>' after each '<'.
constexpr std::size_t LongestTag = 24;
constexpr std::size_t DeepestColor = 8;

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"white", "#fff"},     {"black", "#000"},    {"red", "#ff5a5a"},  {"orange", "#ffa03c"},
    {"yellow", "#ffd84a"}, {"green", "#6fdc4b"}, {"blue", "#4fb4ff"}, {"purple", "#b581ff"},
};

// Accepts a name or hex digits, either of them in double quotes if wished. "#f80" gives 15/15,
// 8/15 and 0/15; without an alpha pair the fourth channel stays 1.
std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    for (const auto& [name, hex] : ColorNames) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        // Comparing the end pointer also rejects a pair such as "1g", where parsing stops after
        // one digit.
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        channels[channel] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color::FromVec4(channels);
}

/// The colours of the open tags. Past its depth the innermost that it holds stays in force.
class ColorStack {
public:
    void Push(Color color) {
        if (depth < DeepestColor) colors[depth] = color;
        // Depth grows even when the colour is not stored, so that closing tags still pair up. With
        // nine open, the eighth colour shows, and the first `</color>` takes away the ninth.
        ++depth;
    }
    void Pop() {
        if (depth > 0) --depth;
    }
    std::optional<Color> Top() const {
        return depth > 0 ? std::optional(colors[std::min(depth, DeepestColor) - 1]) : std::nullopt;
    }

private:
    std::array<Color, DeepestColor> colors;
    std::size_t depth = 0;
};

/// Obeys the tag at the start of the text and takes it off; false when there is none.
bool TakeTag(std::string_view& text, ColorStack& colors, std::vector<Letter>& letters) {
    if (!text.starts_with('<')) return false;
    const std::size_t end = text.substr(0, LongestTag).find('>');
    if (end == std::string_view::npos) return false;

    const std::string_view tag = text.substr(1, end - 1);
    if (tag == "br") {
        letters.push_back({U'\n'});
    } else if (tag == "/color") {
        colors.Pop();
    } else if (const auto color = tag.starts_with(ColorTag) ? ParseColor(tag.substr(ColorTag.size())) : std::nullopt) {
        colors.Push(*color);
    } else {
        // The text is still untouched here, so the caller shows the '<' as a letter.
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

void ParseRichText(std::string_view text, bool literal, std::vector<Letter>& letters) {
    letters.clear();
    ColorStack colors;
    while (!text.empty()) {
        // Each pass removes at least one byte, which ends the loop for any input.
        if (literal || !TakeTag(text, colors, letters)) letters.push_back({TakeCodePoint(text), colors.Top()});
    }
}

} // namespace engine
