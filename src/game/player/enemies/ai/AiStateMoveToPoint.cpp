/*
 * Sends the agent to the target point on Enter and ends once it arrives or gives up. A point set
 * later waits for the next Enter.
 */
#include "game/player/enemies/ai/AiStateMoveToPoint.h"

#include "game/core/helpers/Extensions.h"
#include "game/player/enemies/BaseEnemy.h"

namespace game {

void AiStateMoveToPoint::Enter() {
    Enemy().Agent().SetDestination(_targetPoint);
    Enemy().SetIsMoving(true);
}

void AiStateMoveToPoint::Update(float) {
    if (NavMeshExtentions::ReachedDestinationOrGaveUp(Enemy().Agent())) InvokeStateEndedAction();
}

void AiStateMoveToPoint::Exit() {
    Enemy().SetIsMoving(false);
}

} // namespace game
