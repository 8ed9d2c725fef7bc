/*
 * Turns the safe area from pixels into anchors once, on waking: on a 1000 by 2000 screen, an area
 * at (0, 100) sized (1000, 1800) gives (0, 0.05) to (1, 0.95).
 */
#include "game/core/presentation/safearea/SafeArea.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"

namespace game {

void SafeArea::OnWake() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect area = Screen::SafeArea();
    const Vec2 screen(Screen::Size());
    rect->SetAnchors(area.position / screen, (area.position + area.size) / screen);
}

REGISTER_COMPONENT(SafeArea);

} // namespace game
