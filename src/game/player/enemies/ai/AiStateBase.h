#pragma once

#include "game/Prelude.h"

namespace game {

class BaseEnemy;

/// One thing that an enemy can be doing. A state says when it is over; its owner decides what follows.
class AiStateBase {
public:
    virtual ~AiStateBase() = default;

    virtual void Enter() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void Exit() {}

    void SetEnemyBase(BaseEnemy& enemy) { _enemy = &enemy; }
    void SetStateEndedAction(Callback<> action) { _stateEndedAction = std::move(action); }
    void InvokeStateEndedAction() const { _stateEndedAction(); }

protected:
    BaseEnemy& Enemy() const { return *_enemy; }

private:
    /// The state is a member of it.
    BaseEnemy* _enemy = nullptr;
    Callback<> _stateEndedAction;
};

} // namespace game
