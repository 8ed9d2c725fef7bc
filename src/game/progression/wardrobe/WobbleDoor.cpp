/*
 * Starts one endless swing on the first frame, after a random wait that keeps several doors from
 * moving in step.
 */
#include "game/progression/wardrobe/WobbleDoor.h"

namespace game {

void WobbleDoor::Describe(Fields& fields) {
    fields.Optional("wobbleAngle", wobbleAngle);
    fields.Optional("wobbleDelay", wobbleDelay);
    fields.Optional("wobbleDuration", wobbleDuration);
    fields.Required("animationCurve", animationCurve);
    fields.Check(wobbleDuration > 0, "wobbleDuration must be above 0");
}

void WobbleDoor::OnFirstFrame() {
    // The curve scales the angle: from a start at 0, a y of 45 and a curve value of 0.5 put the
    // door at 22.5 degrees.
    tween::LocalRotate(GetNode(), {0, wobbleAngle.y, 0}, wobbleDuration)
        .SetEase(animationCurve)
        .SetDelay(Random::Range(wobbleDelay))
        .SetLoops(Tween::Forever);
}

REGISTER_COMPONENT(WobbleDoor);

} // namespace game
