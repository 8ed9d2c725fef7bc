#pragma once

#include "engine/animation/AimConstraint.h"
#include "game/Prelude.h"
#include "game/player/combat/PlayerCombat.h"

namespace game {

class IGameFactory;

/// Turns parts of a rig toward a target, fading in and out. On the player it starts and ends the attack animation
/// instead. Its node is what the constraints aim at, and is active only while they have any weight.
class WandCombatTarget final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// Null lets go.
    void SetCombatTarget(CombatTarget* target);
    void SetOriginTransform(Node& origin) { _origin = origin; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPlayerTargetSet(PlayerCombat& combat, CombatTarget* target);
    void SetWeight(float weight);

    Ref<PlayerCombat> _playerCombat;
    std::vector<Ref<AimConstraint>> _constrains;
    float _timeToFullWeight = 0.5f;
    float _turnOffSpeedMultiplyer = 2;

    Ref<CombatTarget> _target;
    Ref<Node> _origin;
    float _currentWeight = 0;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
