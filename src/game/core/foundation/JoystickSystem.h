#pragma once

#include "engine/canvas/widgets/Joystick.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

/// Where gameplay finds the joystick that moves the player.
class JoystickSystem final : public SceneSingleton<JoystickSystem> {
public:
    void Describe(Fields& fields) override;

    Joystick& MainJoystick() const { return *_mainJoystick; }

private:
    Ref<Joystick> _mainJoystick;
};

} // namespace game
