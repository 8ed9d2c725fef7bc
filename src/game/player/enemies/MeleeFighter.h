#pragma once

#include "game/player/enemies/Fighter.h"
#include "game/player/enemies/ai/AiStateMeleeAttack.h"

namespace game {

/// An enemy that walks up to the player and strikes in an arc.
class MeleeFighter final : public Fighter {
public:
    void Describe(Fields& fields) override;
    void Death() override;

private:
    void OnInitialize() override;
    AiStateAttack& AttackState() override { return _meleeAttack; }
    bool WantsToChase() const override;

    AiStateMeleeAttack _meleeAttack;
    /// The whole arc, in degrees.
    float _attackAngle = 60;
    float _attackDistance = 3;
};

} // namespace game
