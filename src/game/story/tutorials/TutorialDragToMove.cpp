/*
 * Moves a hand round a figure-eight for as long as its node is active. Play switches the node on
 * before it starts the routine, because the routine's loop runs only on an active node; Stop ends
 * the routine and then hides the node.
 */
#include "game/story/tutorials/TutorialDragToMove.h"

#include "game/story/tutorials/BernoulliLemniscate.h"

namespace game {

void TutorialDragToMove::Describe(Fields& fields) {
    fields.Required("hand", hand);
    fields.Required("leftInfinityCenter", leftInfinityCenter);
    fields.Required("rightInfinityCenter", rightInfinityCenter);
    fields.Required("moveTime", moveTime);
    fields.Check(moveTime > 0, "moveTime must be above 0");
}

void TutorialDragToMove::Play() {
    TutorialItem::Play();
    StartRoutine(Move());
}

void TutorialDragToMove::Stop() {
    StopRoutines();
    TutorialItem::Stop();
}

Task<> TutorialDragToMove::Move() {
    if (!center) center = hand->LocalPosition();
    // Half the distance between the markers: with 200 between them d is 100, and the tips lie
    // about 141 from the centre.
    const float d = glm::distance(leftInfinityCenter->LocalPosition(), rightInfinityCenter->LocalPosition()) / 2;
    const std::vector<Vec2> points = BernoulliLemniscate::GeneratePoint(*center, d);
    // One round takes about moveTime: 6.3 seconds over 63 points gives 0.1 for each.
    const float stepTime = moveTime / static_cast<float>(points.size());
    while (GetNode().IsActive()) {
        for (const Vec2& point : points) {
            _tween = tween::LocalMove(*hand, Vec3(point, 0), stepTime).SetEase(Ease::Linear);
            co_await Delay(stepTime);
        }
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(TutorialDragToMove);

} // namespace game
