/*
 * Binds the joystick that MainJoystick hands out; content must name it.
 */
#include "game/core/foundation/JoystickSystem.h"

namespace game {

void JoystickSystem::Describe(Fields& fields) {
    fields.Required("_mainJoystick", _mainJoystick);
}

REGISTER_COMPONENT(JoystickSystem);

} // namespace game
