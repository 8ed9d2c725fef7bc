/*
 * Runs an attack on two clocks, one after the other: the wind-up counts _delayPassedTime up to
 * _delay, then the swing counts _passedTime. Enter resets both, Update drives them and calls
 * StartSwing and Strike at most once each, and Exit hides the telegraph.
 */
#include "game/player/enemies/ai/AiStateAttack.h"

#include "game/player/enemies/BaseEnemy.h"

namespace game {

void AiStateAttack::Describe(Fields& fields) {
    fields.Required("_delay", _delay);
    fields.Required("_attackTime", _attackTime);
    fields.Required("_animationTime", _animationTime);
    fields.Check(_delay >= 0 && _attackTime > 0, "_delay must not be negative, and _attackTime must be above 0");
    fields.Check(_animationTime > _attackTime, "_animationTime must be above _attackTime, or the blow never lands");
}

void AiStateAttack::Enter() {
    _telegraph->SetFillAmount(0);
    _telegraph->GetNode().SetActive(true);
    Enemy().SetIsMoving(false);
    _delayPassedTime = _passedTime = 0;
    _animationStarted = _attacked = false;
}

void AiStateAttack::Update(float deltaTime) {
    if (_delayPassedTime < _delay) {
        _delayPassedTime += deltaTime;
        Enemy().RotateToTarget();
    }
    // With _delay 1 and _attackTime 0.5, the mark is two thirds full when the wind-up ends and
    // full when the blow is due.
    if (!_attacked) _telegraph->SetFillAmount((_passedTime + _delayPassedTime) / (_delay + _attackTime));
    if (_delayPassedTime < _delay) return;

    if (!std::exchange(_animationStarted, true)) StartSwing();
    _passedTime += deltaTime;
    // Tested before the end, so one long frame that passes both times still strikes.
    if (_passedTime > _attackTime && !std::exchange(_attacked, true)) Strike();
    if (_passedTime >= _animationTime) InvokeStateEndedAction();
}

void AiStateAttack::Exit() {
    _telegraph->GetNode().SetActive(false);
}

} // namespace game
