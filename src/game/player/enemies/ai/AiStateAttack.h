#pragma once

#include "engine/render/effects/Telegraph.h"
#include "game/player/enemies/ai/AiStateBase.h"

namespace game {

/// The course of every attack: the enemy turns to the player while it winds up, then swings, and strikes in the moment
/// when the mark on the ground is full. The swing no longer follows the player, which is their chance to step aside.
class AiStateAttack : public AiStateBase {
public:
    void Describe(Fields& fields);
    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override;

    void SetTelegraph(Telegraph& telegraph) { _telegraph = telegraph; }

protected:
    float WindUpTime() const { return _delay; }

private:
    virtual void StartSwing() = 0;
    virtual void Strike() = 0;

    float _delay = 0;
    // Both from the start of the swing.
    float _attackTime = 0;
    float _animationTime = 0;

    Ref<Telegraph> _telegraph;
    float _delayPassedTime = 0;
    float _passedTime = 0;
    bool _animationStarted = false;
    bool _attacked = false;
};

} // namespace game
