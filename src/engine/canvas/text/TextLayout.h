#pragma once

#include <span>

#include "engine/canvas/text/RichText.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 48;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Makes the letters smaller where they would not fit otherwise.
    bool shrink = true;
    /// From baseline to baseline, in font sizes.
    float lineHeight = 1.25f;
};

struct TextLayout {
    /// After shrinking.
    float fontSize = 0;
    Vec2 size;
    /// Where another letter would begin, halfway up a capital.
    Vec2 end;
};

/// Breaks letters into lines for a rectangle of size `room`, and sets their positions.
TextLayout LayOutText(std::span<Letter> letters, const TextStyle& style, Vec2 room);

} // namespace engine
