#pragma once

#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {

/// Shows a canvas. The screen is 540 by 960, so one canvas unit is half a pixel.
class CanvasTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{270, 480};

    /// Loads one screen canvas with these comma-separated nodes on it.
    void Show(const std::string& nodes) {
        Load("- {name: Screen, Canvas: {}, children: [" + nodes + "]}");
        Step();
    }

    Rect RectOf(std::string_view path) const { return canvas::ScreenRect(Find(path)).value(); }

    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const Ref<Node>& node : canvas::PressableElements()) names.push_back(node->Name());
        return names;
    }
};

} // namespace engine
