/*
 * Hits and healing share one timer: a hit that counts sets it back to zero, and healing waits
 * until it has run long enough. Changes after loading go through one setter, so listeners hear of
 * each.
 */
#include "game/player/presentation/Health.h"

#include "game/core/foundation/Taptic.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

void Health::Describe(Fields& fields) {
    fields.Optional("_health", _health);
    fields.Required("_combatTarget", _combatTarget);
    fields.Optional("_timeToStartHealing", _timeToStartHealing);
    fields.Optional("_timeToFullHeal", _timeToFullHeal);
    fields.Check(_health > 0 && _timeToFullHeal > 0, "_health and _timeToFullHeal must be above 0");
    _maxHp = _startingHealth = _health;
}

void Health::OnWake() {
    _combatTarget->OnGetHit.Subscribe(*this, &Health::OnGetHit);
}

void Health::OnFrame() {
    _healPassedTime += Time::Delta();
    if (_healPassedTime < _timeToStartHealing) return;
    // With the defaults, a frame of 0.03 seconds heals 10 of 1000.
    const float healed = std::min(_health + Time::Delta() * _maxHp / _timeToFullHeal, _maxHp);
    if (healed != _health) SetHp(healed);
}

void Health::OnGetHit(CombatTarget&, int damage, Vec3) {
    // Before the level is built nobody would hear of a death, and the player would never respawn.
    if (!IsAlive() || !_gameFactory->IsLevelBuilt() || _gameFactory->GameController().PlayerBehaviour().OnAnimated)
        return;
    _healPassedTime = 0;
    Taptic::Light();
    // Rounding can finish the player off: 10.3 less 10 leaves 0.3, which becomes 0 and counts as
    // dead.
    SetHp(std::max(0.0f, Round(_health - static_cast<float>(damage))));
    if (!IsAlive()) Died.Raise(*this);
}

void Health::SetHp(float value) {
    _health = value;
    HpChanged.Raise(*this, value);
}

REGISTER_COMPONENT(Health);

} // namespace game
