#pragma once

#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Joystick.h"
#include "game/Prelude.h"
#include "game/ui/panels/BaseCanvasGroupUI.h"

namespace game {

class ISaveLoadService;

/// The map of the level, for once the player knows the main goal. One finger pans it, two pinch it. The joystick is
/// hidden while it is open.
class MapUI final : public BaseCanvasGroupUI {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    void ShowContent();
    void HideContent();
    void ShowButton(bool value);
    bool IsOpened() const { return opened; }

    /// This frame's drag of the primary finger, in shares of the screen.
    Vec2 MoveCameraPos();
    void MoveCamera(Vec2 moveCameraPos);
    /// Spreading two fingers comes closer.
    void Zoom();
    void ZoomPC();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    static void PlayClick();

    ISaveLoadService* _saveLoadService = nullptr;
    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    bool opened = false;
    Vec2 previousMousePosition{};
    Vec2 currentMousePosition{};
    Vec2 deltaMousePosition{};
    /// The joystick that the map hid, which it shows again.
    Ref<Joystick> _hiddenJoystick;
};

} // namespace game
