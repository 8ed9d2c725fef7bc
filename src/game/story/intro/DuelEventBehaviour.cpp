/*
 * Moves one target node back and forth between two points while both wizards aim at it, which
 * makes their beams seem to push each other. The player's entry starts a timer, and its end starts
 * FinishDuel, which sends the target into the ally, kills him and lets the enemy rest. The zone
 * and timer subscriptions are one-time, so the ending is played once.
 */
#include "game/story/intro/DuelEventBehaviour.h"

#include "game/story/intro/WizardNpcBehaviour.h"

namespace game {

namespace {
constexpr int DuelSeconds = 2;
constexpr int TickMilliseconds = 1000;
} // namespace

void DuelEventBehaviour::Describe(Fields& fields) {
    fields.Required("allyNpcBehaviour", allyNpcBehaviour);
    fields.Required("enemyNpcBehaviour", enemyNpcBehaviour);
    fields.Required("attackTarget", attackTarget);
    fields.Required("allyPointTransform", allyPointTransform);
    fields.Required("enemyPointTransform", enemyPointTransform);
    fields.Required("playerTriggerZone", playerTriggerZone);
    fields.Optional("movingCurve", movingCurve);
}

void DuelEventBehaviour::OnFirstFrame() {
    playerTriggerZone->OnEnter.SubscribeOnce(*this, &DuelEventBehaviour::OnZoneEntered);
    allyNpcBehaviour->Initialize(*attackTarget);
    enemyNpcBehaviour->Initialize(*attackTarget);
    attackTarget->SetPosition(allyPointTransform->Position());
    StartMoving();
}

void DuelEventBehaviour::StartMoving() {
    // One draw serves both legs, so a full sweep there and back lasts between 10 and 13 seconds.
    _sweepTime = Random::Range(5.0f, 6.5f);
    _movingSequence.Kill();
    Node& target = *attackTarget;
    _movingSequence = tween::Sequence(*this)
                          .Append(tween::LocalMove(target, enemyPointTransform->LocalPosition(), _sweepTime)
                                      .From(allyPointTransform->LocalPosition()))
                          .Append(tween::LocalMove(target, allyPointTransform->LocalPosition(), _sweepTime))
                          .SetEase(movingCurve)
                          .SetLoops(Tween::Forever)
                          .SetUnscaled();
}

void DuelEventBehaviour::OnZoneEntered() {
    // Subscribed before the timer starts, so that its end cannot be missed.
    _gameTimer.OnTimeIsOver.SubscribeOnce(*this, [this] { StartTask(FinishDuel()); });
    _gameTimer.StartTimer(DuelSeconds, TickMilliseconds);
}

Task<> DuelEventBehaviour::FinishDuel() {
    // The endless sweep must stop first, or it would go on moving the target against the tween
    // below.
    _movingSequence.Kill();
    Node& target = *attackTarget;
    Vec3 end = allyNpcBehaviour->GetNode().LocalPosition();
    // The target ends at the ally's x and z but keeps the height of his sweep point, so it does
    // not drop to his node's own height. These are local positions, so ally, point and target need
    // a common parent space.
    end.y = allyPointTransform->LocalPosition().y;
    co_await tween::LocalMove(target, end, 1).SetEase(Ease::Linear).SetUnscaled();
    target.SetActive(false);
    allyNpcBehaviour->Kill();
    // The enemy's beam stays on for 0.7 seconds after the ally's has stopped.
    co_await Delay(0.7f);
    enemyNpcBehaviour->Idle();
}

REGISTER_COMPONENT(DuelEventBehaviour);

} // namespace game
