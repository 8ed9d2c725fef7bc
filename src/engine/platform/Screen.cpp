#include "engine/platform/Screen.h"

namespace engine {

ScreenOrientation Screen::Orientation() {
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    constexpr float PhoneWidthInInches = 2.25f;
    return Global<Screen>().dpi.value_or(static_cast<float>(std::min(Width(), Height())) / PhoneWidthInInches);
}

Rect Screen::SafeArea() {
    return Global<Screen>().safeArea.value_or(Rect{{0, 0}, Vec2(Size())});
}

void Screen::SetSize(IVec2 value) {
    Global<Screen>().size = glm::max(value, IVec2(1));
}

} // namespace engine
