#pragma once

#include "game/core/foundation/SceneSingleton.h"

namespace engine {
class Text;
}

namespace game {

/// One short notice that pops up over every panel, rises and fades. A new one replaces the last.
class PopUpOverlayTextController final : public SceneSingleton<PopUpOverlayTextController> {
public:
    void Describe(Fields& fields) override;

    /// The position is that of an element on a screen canvas. The text is kept within the screen.
    static void ShowText(std::string_view text, Vec3 worldPosition);
    static void ShowText(std::string_view text, Vec3 worldPosition, Color color);
    static float GetScreenWidthCoefficient();

private:
    void OnSingletonWake() override;
    void Show(std::string_view text, Vec3 position, Color color);

    Ref<Text> popUpText;
    float moveDuration = 0.25f;
    Vec3 spawnOffset{0};
    Vec3 moveOffset{0, 1, 0};
    float fadeDuration = 0.5f;
    float fadeDelay = 0.5f;

    Tween sequence;
    Color defaultColor;
};

} // namespace game
