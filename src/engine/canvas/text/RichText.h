#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// One code point of a text, and how it is shown.
struct Letter {
    char32_t code = 0;
    /// In place of the text's own colour.
    std::optional<Color> color;
    /// Of its origin on the baseline, from the bottom left of the text's rectangle.
    Vec2 position;
    /// What an animation adds to that.
    Vec2 offset;
};

/// Replaces `letters` with those of a text. Unless it is `literal`, `<color=#rgb>`, `<color=#rrggbb>`,
/// `<color=#rrggbbaa>`, `<color=red>` and the like, `</color>` and `<br>` are obeyed; any other tag is shown as it is
/// written. Accepts any bytes.
void ParseRichText(std::string_view text, bool literal, std::vector<Letter>& letters);

} // namespace engine
