/*
 * Runs a state machine of four states, of which the derived class supplies the attack.
 * OnInitialize gives each state its owner and a callback for its end, and those callbacks choose
 * what follows: a wait may lead to a chase, a chase to an attack, and an attack or a walk home
 * leads back to a wait. States are updated only while the enemy is alive.
 */
#include "game/player/enemies/Fighter.h"

#include "game/player/PlayerBehaviour.h"

namespace game {

void Fighter::Describe(Fields& fields) {
    BaseEnemy::Describe(fields);
    fields.Required("_waitState", _waitState);
    fields.Optional("_chacePlayerState", _chacePlayerState);
    fields.Required("_attackRegion", _attackRegion);
}

void Fighter::HidedDeath() {
    BaseEnemy::HidedDeath();
    ForgetFight();
}

void Fighter::Death() {
    BaseEnemy::Death();
    ForgetFight();
}

void Fighter::OnInitialize() {
    const auto adopt = [this](AiStateBase& state, Callback<> onEnded) {
        state.SetEnemyBase(*this);
        state.SetStateEndedAction(std::move(onEnded));
    };
    const auto wait = [this] { SetState(&_waitState); };
    adopt(_waitState, [this] { OnWaitEnded(); });
    adopt(_chacePlayerState, [this] { OnChaseEnded(); });
    adopt(AttackState(), wait);
    adopt(_moveToPointState, wait);

    _chacePlayerState.SetTarget(Player().GetNode());
    _moveToPointState.SetTargetPoint(GetNode().Position());
    AttackState().SetTelegraph(*_attackRegion);
    _attackRegion->GetNode().SetActive(false);
    // Waiting begins last, once the states have their owner, targets and telegraph.
    wait();
}

void Fighter::OnRespawned() {
    SetState(&_waitState);
}

void Fighter::OnDetectedPlayer(game::PlayerDetector&, PlayerBehaviour&) {
    _playerInside = true;
    // A freshly revived enemy only notes the player here; OnWaitEnded clears the flag and may then
    // take up the chase.
    if (!_respawned && WantsToChase()) SetState(&_chacePlayerState);
}

void Fighter::OnPlayerEscaped(game::PlayerDetector&, PlayerBehaviour&) {
    _playerInside = false;
    // An attack under way is not cut short by the player leaving.
    if (_currentState != &AttackState()) SetState(&_moveToPointState);
}

void Fighter::SetState(AiStateBase* state) {
    // Setting the current state again restarts it, which is how OnWaitEnded keeps the enemy
    // waiting.
    if (_currentState) _currentState->Exit();
    if (state) state->Enter();
    _currentState = state;
}

void Fighter::OnFrame() {
    if (_currentState && IsAlive()) _currentState->Update(Time::Delta());
}

void Fighter::OnWaitEnded() {
    _respawned = false;
    if (_playerInside && WantsToChase()) {
        SetState(&_chacePlayerState);
    } else {
        SetState(&_waitState);
    }
}

void Fighter::OnChaseEnded() {
    if (Player().IsAlive() && !Player().OnAnimated && PlayerIsVisible()) {
        SetState(&AttackState());
    } else {
        SetState(&_waitState);
    }
}

void Fighter::ForgetFight() {
    _attackRegion->GetNode().SetActive(false);
    _respawned = true;
    _playerInside = false;
}

} // namespace game
