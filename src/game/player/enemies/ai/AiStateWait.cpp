/*
 * Draws a new waiting time on each Enter and ends in the first Update whose summed time reaches
 * it.
 */
#include "game/player/enemies/ai/AiStateWait.h"

namespace game {

void AiStateWait::Describe(Fields& fields) {
    fields.Optional("_waitTimeRange", _waitTimeRange);
}

void AiStateWait::Enter() {
    _waitTime = Random::Range(_waitTimeRange);
    _passedTime = 0;
}

void AiStateWait::Update(float deltaTime) {
    _passedTime += deltaTime;
    if (_passedTime >= _waitTime) InvokeStateEndedAction();
}

} // namespace game
