#pragma once

#include "game/Prelude.h"
#include "game/core/time/GameTimer.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

class WizardNpcBehaviour;

/// Two wizards hold their beams against each other; soon after the player arrives, the ally loses.
class DuelEventBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The time of one leg of the sweep, drawn once.
    float SweepTime() const { return _sweepTime; }
    PlayerTriggerZone& Zone() const { return *playerTriggerZone; }

private:
    void OnFirstFrame() override;
    void StartMoving();
    void OnZoneEntered();
    Task<> FinishDuel();

    Ref<WizardNpcBehaviour> allyNpcBehaviour;
    Ref<WizardNpcBehaviour> enemyNpcBehaviour;
    Ref<Node> attackTarget;
    Ref<Node> allyPointTransform;
    Ref<Node> enemyPointTransform;
    Ref<PlayerTriggerZone> playerTriggerZone;
    Curve movingCurve = Curve::SmoothStep(0, 1);

    Tween _movingSequence;
    GameTimer _gameTimer;
    float _sweepTime = 0;
};

} // namespace game
