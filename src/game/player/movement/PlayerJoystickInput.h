#pragma once

#include "engine/canvas/widgets/Joystick.h"
#include "game/Prelude.h"
#include "game/player/movement/PlayerMovement.h"

namespace game {

/// Turns the joystick into a direction on the ground as the camera sees it, and hides it while the player has no
/// control.
class PlayerJoystickInput final : public Component {
public:
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    void Init(PlayerMovement& playerMovement);

private:
    /// Ahead of the movement, which would otherwise answer a frame late.
    int ExecutionOrder() const override { return -1; }
    void OnFrame() override;
    void ShowJoystickIfInControl() const;

    Ref<PlayerMovement> _playerMovement;
    /// Empty until `Init`.
    Ref<Joystick> _joystick;
    Ref<Node> _camera;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
