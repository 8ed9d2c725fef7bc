#pragma once

#include "engine/platform/Screen.h"
#include "game/Prelude.h"

namespace TessaroExtensions {

/// The part of the screen that neither a cut-out nor the advertising banner hides, in fractions of the screen.
class SafeArea {
public:
    /// Works the anchors out anew if the screen has changed.
    static void Refresh();

    static engine::Vec2& AnchorMin() { return engine::Global<SafeArea>().anchorMin; }
    static engine::Vec2& AnchorMax() { return engine::Global<SafeArea>().anchorMax; }

    /// In pixels. A screen that reports no density gets none.
    static int BannerHeight();

private:
    void Recalculate(engine::Rect area);

    engine::Rect LastSafeArea;
    engine::IVec2 LastScreenSize{0};
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::Portrait;
    engine::Vec2 anchorMin{0};
    engine::Vec2 anchorMax{0};
};

} // namespace TessaroExtensions
