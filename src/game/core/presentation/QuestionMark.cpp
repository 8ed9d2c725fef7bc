/*
 * Runs the bob as one endless tween started on the first frame, while the turn is added by hand
 * every frame.
 */
#include "game/core/presentation/QuestionMark.h"

namespace game {

void QuestionMark::Describe(Fields& fields) {
    fields.Required("moveUpValue", moveUpValue);
    fields.Optional("moveUpCurve", moveUpCurve);
    fields.Required("moveUpTime", moveUpTime);
    fields.Optional("rotationSpeed", rotationSpeed);
    fields.Check(moveUpTime > 0, "moveUpTime must be above 0");
}

void QuestionMark::OnFirstFrame() {
    // The target is relative to where the node starts: from a local height of 2 with a moveUpValue
    // of 0.5, it swings between 2 and 2.5.
    tween::LocalMoveY(GetNode(), GetNode().LocalPosition().y + moveUpValue, moveUpTime)
        .SetEase(moveUpCurve)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void QuestionMark::OnFrame() {
    GetNode().Rotate(Euler({0, rotationSpeed, 0}));
}

REGISTER_COMPONENT(QuestionMark);

} // namespace game
