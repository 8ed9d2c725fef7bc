#pragma once

#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/ai/AiStateAttack.h"
#include "game/player/enemies/ai/AiStateChaceTarget.h"
#include "game/player/enemies/ai/AiStateMoveToPoint.h"
#include "game/player/enemies/ai/AiStateWait.h"

namespace game {

/// The mind that all enemies share: wait, chase a player who comes near, attack, and go home when they leave.
/// The kinds differ in their attack.
class Fighter : public BaseEnemy {
public:
    void Describe(Fields& fields) override;

    void HidedDeath() override;
    void Death() override;

    /// The mark on the ground, which is active during an attack.
    const Telegraph& AttackRegion() const { return *_attackRegion; }

protected:
    void OnInitialize() override;
    void OnRespawned() override;
    void OnDetectedPlayer(game::PlayerDetector& detector, PlayerBehaviour& player) override;
    void OnPlayerEscaped(game::PlayerDetector& detector, PlayerBehaviour& player) override;

    virtual AiStateAttack& AttackState() = 0;
    /// Whether a player within the detector is worth chasing now.
    virtual bool WantsToChase() const { return true; }

    /// With null it does nothing until the player comes or goes.
    void SetState(AiStateBase* state);

    AiStateChaceTarget _chacePlayerState;
    Ref<Telegraph> _attackRegion;

private:
    void OnFrame() override;
    void OnWaitEnded();
    void OnChaseEnded();
    void ForgetFight();

    AiStateWait _waitState;
    AiStateMoveToPoint _moveToPointState;

    AiStateBase* _currentState = nullptr;
    /// Until its first wait is over it chases nobody.
    bool _respawned = true;
    bool _playerInside = false;
};

} // namespace game
