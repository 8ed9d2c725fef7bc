/*
 * Steers the agent at a moving target by renewing its destination at intervals. Update ends the
 * state once the enemy is near or its path is done, provided it sees the player, or when the
 * stamina time runs out. SetTarget must come before Enter, which reads the target at once.
 */
#include "game/player/enemies/ai/AiStateChaceTarget.h"

#include "game/core/helpers/Extensions.h"
#include "game/player/enemies/BaseEnemy.h"

namespace game {

void AiStateChaceTarget::Describe(Fields& fields) {
    fields.Optional("_distanceToStop", _distanceToStop);
    fields.Optional("_staminaTime", _staminaTime);
    fields.Optional("_updateDestinationTime", _updateDestinationTime);
}

void AiStateChaceTarget::Enter() {
    Enemy().SetIsMoving(true);
    HeadForTarget();
}

void AiStateChaceTarget::Update(float deltaTime) {
    _passedTime += deltaTime;
    const bool isNear = Distance(Enemy().GetNode().Position(), _target->Position()) <= _distanceToStop;
    if (isNear || NavMeshExtentions::ReachedDestinationOrGaveUp(Enemy().Agent())) {
        if (Enemy().PlayerIsVisible()) StopAndEnd();
    } else if (_passedTime >= _staminaTime) {
        StopAndEnd();
    } else if (_passedTime >= _updateDestinationTime) {
        HeadForTarget();
    }
}

void AiStateChaceTarget::Exit() {
    Enemy().SetIsMoving(false);
}

void AiStateChaceTarget::HeadForTarget() {
    _passedTime = 0;
    Enemy().Agent().SetDestination(_target->Position());
}

void AiStateChaceTarget::StopAndEnd() const {
    // Its own position as destination drops the rest of the path, so the enemy does not run on
    // after the state ends.
    Enemy().Agent().SetDestination(Enemy().GetNode().Position());
    InvokeStateEndedAction();
}

} // namespace game
