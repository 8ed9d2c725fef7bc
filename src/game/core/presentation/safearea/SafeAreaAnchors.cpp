/*
 * Keeps one global pair of anchors, worked out from the safe area in pixels with the banner's
 * height added at the bottom. Refresh recalculates only when the area, the screen's size or its
 * orientation has changed, and has to run before the anchors are read.
 */
#include "game/core/presentation/safearea/SafeAreaAnchors.h"

namespace TessaroExtensions {

using namespace engine;

void SafeArea::Refresh() {
    SafeArea& self = Global<SafeArea>();
    const Rect area = Screen::SafeArea();
    const bool isSameArea = area.position == self.LastSafeArea.position && area.size == self.LastSafeArea.size;
    if (isSameArea && Screen::Size() == self.LastScreenSize && Screen::Orientation() == self.LastOrientation) return;
    self.LastScreenSize = Screen::Size();
    self.LastOrientation = Screen::Orientation();
    self.Recalculate(area);
}

int SafeArea::BannerHeight() {
    constexpr float DotsPerInchOfUnit = 160;
    // At 320 dots per inch the unit is 2, so a height of 1600 pixels passes the 720 step (1440),
    // fits the 896 step (1792) and gets 72 * 2 = 144 pixels.
    const int unit = RoundToInt(Screen::Dpi() / DotsPerInchOfUnit);
    const int height = Screen::Height();
    if (height <= 400 * unit) return 32 * unit;
    if (height <= 720 * unit) return 64 * unit;
    if (height <= 896 * unit) return 72 * unit;
    return 96 * unit;
}

void SafeArea::Recalculate(Rect area) {
    LastSafeArea = area;
    const Vec2 screen(Screen::Size());
    const Vec2 min = (area.position + Vec2(0, BannerHeight())) / screen;
    const Vec2 max = (area.position + area.size) / screen;
    // Keeps the earlier anchors when a fraction is negative; LastSafeArea has already been stored
    // by then.
    if (std::min({min.x, min.y, max.x, max.y}) < 0) return;
    anchorMin = min;
    anchorMax = max;
}

} // namespace TessaroExtensions
