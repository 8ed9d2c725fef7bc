/*
 * Breaks letters into lines, shrinks the font until they fit, then places each letter. Measuring
 * and placing share FirstLine, so both see the same breaks for a given size. Widths stay in font
 * sizes until the end, which lets unwrapped text be measured just once.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/text/Font.h"

namespace engine {

namespace {

constexpr float SmallestShare = 0.3f;
constexpr float ShrinkStep = 0.95f;
/// Between letters, in font sizes: it makes up for their thickened strokes.
constexpr float Tracking = 0.012f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Widths are in font sizes.
struct Line {
    /// How many letters, with the blank or the break that ends it.
    std::size_t taken = 0;
    float width = 0;
    bool splitsWord = false;
};

float Advance(const Letter& letter) {
    return Global<Font>().Advance(letter.code) + Tracking;
}

// Takes one line off the front. With letters 1 wide and a limit of 3, "ab cde" overflows at 'd'
// and falls back to the blank: 3 taken, width 2.
Line FirstLine(std::span<const Letter> letters, float maxWidth) {
    std::optional<Line> atLastBlank;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') return {i + 1, width};
        const float next = width + Advance(letters[i]);
        if (letters[i].code == U' ') {
            // The width leaves out the blank, and a blank itself never causes a break.
            atLastBlank = {i + 1, width};
        } else if (next > maxWidth && i > 0) {
            return atLastBlank.value_or(Line{i, width, true});
        }
        width = next;
    }
    return {letters.size(), width};
}

struct Block {
    /// In font sizes.
    Vec2 size;
    bool splitsWord = false;
};

Block Measure(std::span<const Letter> letters, float maxWidth, float lineHeight) {
    Block block;
    while (!letters.empty()) {
        const Line line = FirstLine(letters, maxWidth);
        // The first line counts 1 and each further one adds the line height: three lines at 1.25
        // make 3.5.
        block.size = {std::max(block.size.x, line.width), block.size.y > 0 ? block.size.y + lineHeight : 1};
        block.splitsWord |= line.splitsWord;
        letters = letters.subspan(line.taken);
    }
    return block;
}

} // namespace

TextLayout LayOutText(std::span<Letter> letters, const TextStyle& style, Vec2 room) {
    // A rectangle without a width or a height sets no limit that way.
    const Vec2 limit{room.x > 0 ? room.x : Unlimited, room.y > 0 ? room.y : Unlimited};
    const auto maxWidth = [&](float size) { return style.wrap ? limit.x / size : Unlimited; };

    float size = style.size;
    Block block = Measure(letters, maxWidth(size), style.lineHeight);
    const auto fits = [&] {
        // A split word counts as not fitting, so the text shrinks before it breaks inside a word.
        return !block.splitsWord && block.size.x * size <= limit.x && block.size.y * size <= limit.y;
    };
    // The size is tested before each step, so it can end slightly below the smallest share, after
    // 24 steps at most.
    while (style.shrink && !fits() && size > style.size * SmallestShare) {
        size *= ShrinkStep;
        if (style.wrap) block = Measure(letters, maxWidth(size), style.lineHeight);
    }

    // Empty text still gets the height of one line, which places `end` for a caret.
    const float height = std::max(block.size.y, 1.0f) * size;
    // The enumerators' values 0, 1 and 2 serve as halves of the spare room. For a room 100 high
    // and one line of size 40, Middle gives 100 - 30 - 20 = 50.
    float middle = room.y - (room.y - height) * static_cast<float>(style.verticalAlign) / 2 - size / 2;
    Vec2 pen;
    // Runs once even without letters, so that `pen` is set.
    do {
        const Line line = FirstLine(letters, maxWidth(size));
        pen = {(room.x - line.width * size) * static_cast<float>(style.align) / 2, middle};
        for (Letter& letter : letters.first(line.taken)) {
            letter.position = pen - Vec2(0, size * Font::CapitalHeight / 2);
            pen.x += Advance(letter) * size;
        }
        middle -= style.lineHeight * size;
        letters = letters.subspan(line.taken);
    } while (!letters.empty());
    return {size, block.size * size, pen};
}

} // namespace engine
