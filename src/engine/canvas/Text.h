#pragma once

#include <fmt/core.h>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace engine {

/// Writes in its node's rectangle. The text is UTF-8, and may hold `<color=#rrggbb>`, `</color>` and `<br>` unless it
/// is literal. A letter is one code point of the text without its tags; blanks and line breaks count too.
class Text final : public Graphic {
public:
    Text();
    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const Appearance& appearance) override;

    const std::string& GetText() const { return text; }
    /// A different text starts with every letter at rest and in its own colour.
    void SetText(std::string_view value);
    /// Sets a formatted text without allocating, where it is short.
    template <class... Args>
    void Format(fmt::format_string<Args...> format, Args&&... args) {
        SetFormatted(format, fmt::make_format_args(args...));
    }
    /// The letters that show now, without tags.
    std::string ShownText() const;
    /// A literal text shows tags as they are written. Whatever a player typed belongs in one.
    void SetLiteral(bool value);

    void SetFontSize(float value);
    /// The room that the text takes as it is laid out now.
    Vec2 PreferredSize() const;
    /// Where another letter would begin, halfway up a capital, in the node's own space.
    Vec2 EndOfText() const;

    int LetterCount() const { return static_cast<int>(Letters().size()); }
    /// False for a blank or a line break.
    bool IsLetterDrawn(int index) const;
    /// Shows only the first letters, each where it stands in the whole text. A negative count shows all.
    void SetVisibleLetters(int count) { visibleLetters = count; }
    int VisibleLetters() const;

    // A letter that does not exist is ignored.
    Vec2 LetterOffset(int index) const;
    void SetLetterOffset(int index, Vec2 offset);
    Color LetterColor(int index) const;
    /// Takes the place of the text's colour, whose alpha still applies.
    void SetLetterColor(int index, Color value);

private:
    void SetFormatted(fmt::string_view format, fmt::format_args args);
    std::vector<Letter>& Letters() const;
    Letter* FindLetter(int index) const;
    const TextLayout& Layout(Vec2 room) const;

    std::string text;
    TextStyle style;
    bool literal = false;
    float outline = 0;
    Color outlineColor = Color::Black();
    float shadow = 0;
    int visibleLetters = -1;

    // Parsed and laid out only when somebody looks.
    mutable std::vector<Letter> letters;
    mutable TextLayout layout;
    mutable bool isParsed = false;
    mutable std::optional<Vec2> laidOutFor;
};

} // namespace engine
