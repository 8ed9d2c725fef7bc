/*
 * Turns a string into coloured, placed letters in two lazy steps, parsing and then layout, and
 * hands them to the painter. Getters and painting alike go through `Letters` and `Layout`, which
 * redo a step only if its cached result was dropped. A change of text or of its literalness drops
 * both results, a change of font size only the layout. Offsets and colours set on single letters
 * live in the parsed letters, so they last until the next parse.
 */
#include "engine/canvas/Text.h"

#include <fmt/format.h>

#include "engine/canvas/paint/Painter.h"
#include "engine/canvas/text/Utf8.h"

namespace engine {

namespace {

/// A counter or a timer never outgrows this, so changing one allocates nothing.
constexpr std::size_t ShortText = 32;
/// The strokes are thickened by this share of the font size, to hold their own on a busy picture.
constexpr float Boldness = 0.016f;

} // namespace

Text::Text() {
    text.reserve(ShortText);
}

void Text::Describe(Fields& fields) {
    fields.Optional("text", text);
    fields.Optional("size", style.size);
    fields.Optional("color", color);
    fields.Optional("align", style.align);
    fields.Optional("verticalAlign", style.verticalAlign);
    fields.Optional("wrap", style.wrap);
    fields.Optional("shrink", style.shrink);
    fields.Optional("lineHeight", style.lineHeight);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("shadow", shadow);
    fields.Optional("literal", literal);
    fields.Check(style.size > 0, "size must be above 0");
    // Painting adds the boldness to the outline, so the two together must stay within the growth
    // the atlas allows: 0.18 - 0.016 leaves 0.164.
    fields.Check(outline >= 0 && outline <= GlyphAtlas::MaxGrowth - Boldness,
                 "outline is a share of the font size, from 0 to 0.16");
    text.reserve(ShortText);
}

void Text::SetText(std::string_view value) {
    // Setting the same text again must not parse again, or offsets and colours already given to
    // single letters would be lost.
    if (value == text) return;
    text = value;
    isParsed = false;
    laidOutFor.reset();
}

void Text::SetFormatted(fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    // Formats into a local buffer first, so that `SetText` can compare the result and skip all
    // work when a counter shows the same value as before.
    fmt::vformat_to(fmt::appender(buffer), format, args);
    SetText({buffer.data(), buffer.size()});
}

std::string Text::ShownText() const {
    std::string shown;
    for (const Letter& letter : std::span(Letters()).first(VisibleLetters())) AppendCodePoint(shown, letter.code);
    return shown;
}

void Text::SetLiteral(bool value) {
    if (std::exchange(literal, value) == value) return;
    isParsed = false;
    laidOutFor.reset();
}

void Text::SetFontSize(float value) {
    // The test for a positive value comes first, so a rejected size never reaches the style.
    if (value > 0 && std::exchange(style.size, value) != value) laidOutFor.reset();
}

Vec2 Text::PreferredSize() const {
    return Layout(LocalRect().size).size;
}

Vec2 Text::EndOfText() const {
    const Rect rect = LocalRect();
    return rect.position + Layout(rect.size).end;
}

bool Text::IsLetterDrawn(int index) const {
    const Letter* letter = FindLetter(index);
    return letter && letter->code > U' ';
}

int Text::VisibleLetters() const {
    // The requested count is stored as given and limited only here: 10 letters of a 4-letter text
    // give 4, and a longer text set later shows up to 10.
    return visibleLetters < 0 ? LetterCount() : std::min(visibleLetters, LetterCount());
}

Vec2 Text::LetterOffset(int index) const {
    const Letter* letter = FindLetter(index);
    return letter ? letter->offset : Vec2();
}

void Text::SetLetterOffset(int index, Vec2 offset) {
    if (Letter* letter = FindLetter(index)) letter->offset = offset;
}

Color Text::LetterColor(int index) const {
    const Letter* letter = FindLetter(index);
    // The alpha is left at 1 because `Paint` multiplies the text's own alpha in afterwards.
    // Otherwise an alpha of 0.5 would count twice and give 0.25.
    return letter && letter->color ? *letter->color : color.WithAlpha(1);
}

void Text::SetLetterColor(int index, Color value) {
    if (Letter* letter = FindLetter(index)) letter->color = value;
}

std::vector<Letter>& Text::Letters() const {
    if (!std::exchange(isParsed, true)) {
        letters.reserve(ShortText);
        ParseRichText(text, literal, letters);
    }
    return letters;
}

Letter* Text::FindLetter(int index) const {
    // `LetterCount` parses a changed text before `letters` is indexed, so the order of these tests
    // matters. The pointer must not be kept past a change of text.
    return index >= 0 && index < LetterCount() ? &letters[index] : nullptr;
}

const TextLayout& Text::Layout(Vec2 room) const {
    // An empty `laidOutFor` differs from every room, so a reset forces a new layout. Only the
    // latest room is kept, and asking for another overwrites what the returned reference shows.
    if (laidOutFor != room) {
        layout = LayOutText(Letters(), style, room);
        laidOutFor = room;
    }
    return layout;
}

void Text::Paint(Painter& painter, const Appearance& appearance) {
    if (color.a <= 0 || text.empty()) return;
    // This call must come before the loop below, which reads `letters` directly and relies on it
    // being parsed and laid out for this rectangle.
    const float size = Layout(appearance.rect.size).fontSize;
    painter.Begin(appearance);

    // Whole layers one after another, so that no outline lies over the letter before it.
    const auto paintLayer = [&](float growth, float drop, bool isFace) {
        for (int i = 0, count = VisibleLetters(); i < count; ++i) {
            Color ink = LetterColor(i);
            ink.a *= color.a;
            // The dark layers fade faster, or they would show through a fading face.
            const float alpha = ink.a * ink.a * appearance.tint.a;
            // The painter applies the tint once more, so a dark layer ends at the square of the
            // face's opacity, times its own alpha: a face at 0.5 has an outline at 0.25.
            if (!isFace) ink = outlineColor.WithAlpha(outlineColor.a * alpha);
            const Vec2 origin = appearance.rect.position + letters[i].position + letters[i].offset;
            painter.AddGlyph(letters[i].code, origin - Vec2(0, drop * size), size, Boldness + growth, ink);
        }
    };
    // The shadow is grown by the outline too, so it falls from the outlined shape. It comes first
    // and the face last, since later glyphs cover earlier ones.
    if (shadow != 0) paintLayer(outline, shadow, false);
    if (outline > 0) paintLayer(outline, 0, false);
    paintLayer(0, 0, true);
}

REGISTER_COMPONENT(Text);

} // namespace engine
