/*
 * Parses a screen size and answers questions about the global `Screen`, falling back on values
 * derived from its size.
 */
#include "engine/platform/Screen.h"

#include <charconv>

namespace engine {

std::optional<IVec2> Screen::ParseSize(std::string_view text) {
    IVec2 size;
    const char* const end = text.data() + text.size();
    const char* const cross = std::from_chars(text.data(), end, size.x).ptr;
    // The second number must reach the very end, so "540x960x" and "540x960 " are both refused.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end) return {};
    if (std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192) return {};
    return size;
}

ScreenOrientation Screen::Orientation() {
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    constexpr float PhoneWidthInInches = 2.25f;
    // 540x960 gives 540 / 2.25 = 240, and so does 960x540.
    return Global<Screen>().dpi.value_or(static_cast<float>(std::min(Width(), Height())) / PhoneWidthInInches);
}

Rect Screen::SafeArea() {
    return Global<Screen>().safeArea.value_or(Rect{{0, 0}, Vec2(Size())});
}

void Screen::SetSize(IVec2 value) {
    // Keeps the derived dpi above zero.
    Global<Screen>().size = glm::max(value, IVec2(1));
}

} // namespace engine
