/*
 * ShowContent and HideContent are a pair: the first puts the joystick away, switches the map
 * camera on over the player and lets OnFrame read the fingers, and the second undoes this. While
 * the map is open, one touch goes through MoveCameraPos to the camera as a drag, and two go
 * through Zoom as a change of distance. The mouse positions carry the drag from frame to frame, so
 * they are cleared on opening and on release.
 */
#include "game/ui/map/MapUI.h"

#include "engine/canvas/widgets/Joystick.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/foundation/JoystickSystem.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/feedback/GlobalSoundController.h"
#include "game/ui/map/MapCameraController.h"

namespace game {

void MapUI::Describe(Fields& fields) {
    BaseCanvasGroupUI::Describe(fields);
    fields.Required("_openButton", _openButton);
    fields.Required("_closeButton", _closeButton);
}

void MapUI::OnFirstFrame() {
    _openButton->OnClicked.Subscribe(*this, &MapUI::ShowContent);
    _closeButton->OnClicked.Subscribe(*this, &MapUI::HideContent);
    StoredValue<bool>& goalKnown = _saveLoadService->Data().QuestsData.MainGoalTutorialCompleted;
    if (!goalKnown.Value()) {
        ShowButton(false);
        goalKnown.OnValueChanged.Subscribe(*this, [this](bool) { ShowButton(true); });
    }
}

void MapUI::ShowButton(bool value) {
    _openButton->GetNode().SetActive(value);
}

void MapUI::PlayClick() {
    if (GlobalSoundController::HasInstance()) GlobalSoundController::Instance()->UISound();
}

void MapUI::ShowContent() {
    if (JoystickSystem::HasInstance()) {
        Joystick& joystick = JoystickSystem::Instance()->MainJoystick();
        joystick.Reset();
        // Only a joystick that was visible is remembered, so HideContent does not bring up one
        // that something else had hidden.
        if (joystick.IsVisible()) {
            joystick.SetVisible(false);
            _hiddenJoystick = joystick;
        }
    }
    PlayClick();
    MapCameraController::Instance()->TurnCamera(true);
    MapCameraController::Instance()->OnOpenSetLookAtPlayer();
    opened = true;
    previousMousePosition = currentMousePosition = deltaMousePosition = {};
    Show();
}

void MapUI::HideContent() {
    if (_hiddenJoystick) _hiddenJoystick->SetVisible(true);
    _hiddenJoystick = {};
    MapCameraController::Instance()->TurnCamera(false);
    PlayClick();
    opened = false;
    Hide();
}

void MapUI::OnFrame() {
    if (!opened) return;
    const std::size_t touches = Input::Touches().size();
    if (touches == 1) {
        MoveCamera(MoveCameraPos());
    } else if (touches == 2) {
        Zoom();
    }
}

Vec2 MapUI::MoveCameraPos() {
    const Pointer* pointer = Input::PrimaryPointer();
    if (!pointer) return {};
    if (pointer->released) {
        previousMousePosition = currentMousePosition = deltaMousePosition = {};
        return {};
    }
    if (pointer->pressed) {
        // The first frame of a press only sets the starting point. Measured from the cleared zero,
        // a touch at x 500 would throw the map by 500 pixels.
        previousMousePosition = pointer->position;
        deltaMousePosition = {};
    } else {
        currentMousePosition = pointer->position;
        deltaMousePosition = currentMousePosition - previousMousePosition;
        previousMousePosition = currentMousePosition;
    }
    const Vec2 screen(Screen::Size());
    // 54 pixels on a screen 1080 wide are 0.05, so a drag across half the screen counts the same
    // at any resolution.
    return {deltaMousePosition.x / screen.x, deltaMousePosition.y / screen.y};
}

void MapUI::MoveCamera(Vec2 moveCameraPos) {
    MapCameraController::Instance()->MoveCamera(moveCameraPos);
}

void MapUI::Zoom() {
    const std::span<const Pointer> touches = Input::Touches();
    if (touches.size() < 2) return;
    const Pointer& a = touches[0];
    const Pointer& b = touches[1];
    // Taking each finger's own movement away gives their distance in the frame before. Going from
    // 200 to 260 pixels gives -60, and the negative value narrows the view.
    const float before = glm::length((a.position - a.delta) - (b.position - b.delta));
    const float now = glm::length(a.position - b.position);
    MapCameraController::Instance()->ZoomCamera(before - now);
}

void MapUI::ZoomPC() {
    MapCameraController::Instance()->ZoomCameraPC(Input::Wheel());
}

REGISTER_COMPONENT(MapUI);

} // namespace game
