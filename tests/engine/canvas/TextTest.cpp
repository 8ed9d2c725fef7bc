/*
 * Feeds strings to the rich text parser and to laid-out Text components, then compares letters,
 * colours and measured sizes. The parser tests call ParseRichText directly, while the layout tests
 * build a node with Show and look it up with Find. A seeded random run covers input that nobody
 * would write by hand.
 */
#include <random>

#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/text/Utf8.h"

namespace engine {
namespace {

std::u32string Codes(std::string_view text) {
    std::vector<Letter> letters;
    ParseRichText(text, false, letters);
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    return codes;
}

TEST(RichText, ObeysItsOwnTagsAndShowsAllElse) {
    // A stray closing tag vanishes, while malformed or unclosed tags stay as text. Each bad UTF-8
    // byte here yields one U+FFFD, so the three bytes ED A0 80 give three.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<br>é<color=#f00>ж</color>😀", U"a\néж😀"},
        {"1 < 2 <b> <color=#12> <color=#gggggg>", U"1 < 2 <b> <color=#12> <color=#gggggg>"},
        {"</color>a<color=red", U"a<color=red"},
        {"\xC0\xAF|\xED\xA0\x80|\xE2\x82", U"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD"},
    };
    for (const auto& [text, codes] : cases) EXPECT_EQ(Codes(text), codes) << text;

    std::vector<Letter> letters;
    ParseRichText("<color=#f00>a<color=#0000ff00>b</color>c</color>d", false, letters);
    // Eight digits carry alpha, so 00 makes b transparent. Closing the inner tag brings back the
    // outer red for c, and d has no colour of its own.
    EXPECT_EQ(letters[1].color, (Color{0, 0, 1, 0}));
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(letters[3].color);
}

using Texts = CanvasTest;

TEST_F(Texts, AnyBytesAreLaidOutAndReadBackAsSoundText) {
    Show("{name: Line, RectTransform: {size: 90}, Text: {wrap: true}}");
    auto& text = Find<Text>("Line");
    const std::string_view pieces[] = {"<color=#abc>", "<color=", "</color>", "<br>", "<", ">", "#",
                                       "\"",           " ",       "\xF0\x9F"};
    // The fixed seed repeats the same 2000 strings on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        for (auto count = random() % 40; count > 0; --count) {
            bytes += random() % 2 ? std::string(pieces[random() % std::size(pieces)]) : std::string(1, char(random()));
        }
        text.SetText(bytes);
        ASSERT_TRUE(std::isfinite(text.PreferredSize().x));
        ASSERT_EQ(CountCodePoints(text.ShownText()), text.LetterCount());
    }
}

TEST_F(Texts, WrapAtBlanksAndShrinkToFit) {
    Show(R"({name: Tall, RectTransform: {size: [300, 600]}, Text: {text: wand wand wand, size: 80, wrap: true}},
            {name: Tight, RectTransform: {size: [300, 600]}, Text: {text: wand wand wand, size: 80}})");
    // Each wand takes its own line: the first counts 80, the two others 100 each, giving 280.
    EXPECT_FLOAT_EQ(Find<Text>("Tall").PreferredSize().y, 80 + 2 * 100);
    EXPECT_THAT(Find<Text>("Tight").PreferredSize().x, testing::AllOf(testing::Gt(280), testing::Le(300)));
}

} // namespace
} // namespace engine
