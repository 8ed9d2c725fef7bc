#pragma once

#include "game/Prelude.h"
#include "game/player/combat/CombatTarget.h"

namespace game {

class IGameFactory;

/// The player's health, which comes back by itself after a while without hits. Disabling it stops the healing.
class Health final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    float Hp() const { return _health; }
    float HpNomralized() const { return Clamp01(_health / _maxHp); }
    bool IsAlive() const { return _health > 0; }
    float StartingHealth() const { return _startingHealth; }

    void SetMaxHp(float newMaxHp) { _maxHp = newMaxHp; }
    void RestoreFullHp() { SetHp(_maxHp); }

    Event<Health&, float> HpChanged;
    /// Once for each death: the dead take no hits.
    Event<Health&> Died;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnGetHit(CombatTarget& target, int damage, Vec3 worldPosition);
    void SetHp(float value);

    float _health = 1000;
    Ref<CombatTarget> _combatTarget;
    float _timeToStartHealing = 5;
    float _timeToFullHeal = 3;

    float _startingHealth = 0;
    float _maxHp = 0;
    float _healPassedTime = 0;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
