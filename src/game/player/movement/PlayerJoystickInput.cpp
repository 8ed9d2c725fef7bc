/*
 * Feeds the movement a fresh direction in each frame, and shows or hides the joystick whenever the
 * movement is enabled or disabled.
 */
#include "game/player/movement/PlayerJoystickInput.h"

#include "game/core/foundation/JoystickSystem.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/camera/CameraController.h"

namespace game {

void PlayerJoystickInput::Init(PlayerMovement& playerMovement) {
    _playerMovement = playerMovement;
    _joystick = JoystickSystem::Instance()->MainJoystick();
    _camera = _gameFactory->GameController().CameraController().MainCamera().GetNode();
    // The events tell only of later changes, so the present state is applied here once.
    ShowJoystickIfInControl();
    playerMovement.BecameEnabled.Subscribe(*this, &PlayerJoystickInput::ShowJoystickIfInControl);
    playerMovement.BecameDisabled.Subscribe(*this, &PlayerJoystickInput::ShowJoystickIfInControl);
}

void PlayerJoystickInput::OnFrame() {
    if (!_joystick) return;
    const Vec2 push = _joystick->Direction();
    // Only the yaw counts, so a tilted camera does not slant the walk. Turned by half a circle, a
    // push of (0, 1) walks along (0, 0, -1).
    const Quat cameraYaw = AngleAxis(EulerAngles(_camera->Rotation()).y, axis::Up);
    _playerMovement->SetMoveDirection(cameraYaw * Vec3(push.x, 0, push.y));
}

void PlayerJoystickInput::ShowJoystickIfInControl() const {
    if (_joystick) _joystick->SetVisible(_playerMovement->IsRunning());
}

REGISTER_COMPONENT(PlayerJoystickInput);

} // namespace game
