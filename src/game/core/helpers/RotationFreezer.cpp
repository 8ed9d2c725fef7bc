/*
 * Rebuilds the node's local rotation from the target's each frame.
 */
#include "game/core/helpers/RotationFreezer.h"

namespace game {

void RotationFreezer::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Optional("addNumber", addNumber);
}

void RotationFreezer::OnFrame() {
    Vec3 angles = EulerAngles(target->LocalRotation());
    // With `addNumber` at 90 and the target at 30, the local yaw is 60, and the two add up to 90.
    angles.y = addNumber - angles.y;
    GetNode().SetLocalRotation(Euler(angles));
}

REGISTER_COMPONENT(RotationFreezer);

} // namespace game
