#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Global.h"
#include "engine/base/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

/// The screen as the game sees it: pixels, with y up from the bottom left. A window keeps this up to date, and
/// without one a test sets whatever it likes.
class Screen {
public:
    static constexpr IVec2 DefaultSize{540, 960};

    /// Reads "540x960"; nothing for any other form, or a side outside 16 to 8192.
    static std::optional<IVec2> ParseSize(std::string_view text);

    /// At least one pixel each way.
    static IVec2 Size() { return Global<Screen>().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static ScreenOrientation Orientation();
    /// Unless it was set, that of a phone with this many pixels: the shorter side is always 2.25 inches long, so a
    /// window of any size is laid out alike.
    static float Dpi();
    /// The part that no cut-out or rounded corner hides; the whole screen unless it was set.
    static Rect SafeArea();
    /// Pictures a second.
    static int RefreshRate() { return Global<Screen>().refreshRate; }

    static void SetSize(IVec2 value);
    static void SetDpi(float value) { Global<Screen>().dpi = value; }
    static void SetSafeArea(Rect value) { Global<Screen>().safeArea = value; }
    static void SetRefreshRate(int value) { Global<Screen>().refreshRate = value; }

private:
    IVec2 size = DefaultSize;
    std::optional<float> dpi;
    std::optional<Rect> safeArea;
    int refreshRate = 60;
};

} // namespace engine
