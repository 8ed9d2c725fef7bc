/*
 * Picks a target in each frame, turns the player's movement toward it and shoots it with a
 * matching wand. Initialize must run first: it stores the player and subscribes to both detectors,
 * and until then frames do nothing. Each choice passes through SetCurrentTarget, which updates
 * movement, then the wand, then raises the event, so listeners can already read the wand that
 * suits the new target.
 */
#include "game/player/combat/PlayerCombat.h"

#include "game/player/PlayerBehaviour.h"
#include "game/player/feedback/PlayerAudioController.h"
#include "game/player/movement/PlayerMovement.h"

namespace game {

void PlayerCombat::Describe(Fields& fields) {
    fields.Required("combatDetector", combatDetector);
    fields.Required("resourceDetector", resourceDetector);
    fields.Required("combatTarget", combatTarget);
    fields.Required("_allWands", _allWands);
    fields.Check(!_allWands.empty(), "the player needs a wand");
    // Wand() dereferences this, so it needs a value before any target is chosen.
    _currentWand = _allWands.front();
}

void PlayerCombat::Initialize(PlayerBehaviour& playerBehaviour) {
    // Set before subscribing, because the detector handlers reach CanAttack, which dereferences
    // it.
    _player = playerBehaviour;
    combatTarget->Initialize();
    for (const Ref<MagicWand>& wand : _allWands) {
        wand->Initialize();
        wand->DisableWand();
    }
    for (game::CombatDetector* detector : {combatDetector.Get(), resourceDetector.Get()}) {
        detector->DetectedNewTargetHigherPriority.Subscribe(*this, &PlayerCombat::OnHigherPriorityTarget);
        detector->TargetExited.Subscribe(*this, &PlayerCombat::OnTargetExited);
    }
}

void PlayerCombat::DisableCurrentWand() {
    _currentWand->DisableWand();
}

void PlayerCombat::OnFrame() {
    if (!_player) return;
    ChooseTarget();
    if (_currentTarget) _currentWand->TryShoot(*_currentTarget, true);

    // The shot may have been the target's last.
    PlayerAudioController& audio = _player->PlayerPlayerAudioControllerController();
    if (_currentTarget) {
        audio.PlayLoopedSound(*_currentWand);
    } else {
        audio.StopLoopedSound();
    }
}

void PlayerCombat::OnDisabled() {
    // No frame will come to end the attack, whose hum would outlast the player's death.
    if (!_player || !_currentTarget) return;
    SetCurrentTarget(nullptr);
    _player->PlayerPlayerAudioControllerController().StopLoopedSound();
}

void PlayerCombat::OnHigherPriorityTarget(CombatTarget& target) {
    if (!CanAttack() || target.CurrentPriority() < MinPriorityToStartCombat) return;
    // A tie goes to the newcomer: against a current priority of 3, a target with 3 takes over and
    // one with 2 does not.
    if (!_currentTarget || _currentTarget->CurrentPriority() <= target.CurrentPriority()) SetCurrentTarget(&target);
}

void PlayerCombat::OnTargetExited() {
    // This comes first because ChooseTarget may enable a wand for the next target, which would
    // otherwise be switched off again.
    DisableCurrentWand();
    ChooseTarget();
}

bool PlayerCombat::CanAttack() const {
    return IsRunning() && !_player->OnAnimated;
}

void PlayerCombat::ChooseTarget() {
    if (!CanAttack()) return SetCurrentTarget(nullptr);
    SetCurrentTarget(combatDetector->GetHighestPriorityTarget());
    if (!_currentTarget) SetCurrentTarget(resourceDetector->GetHighestPriorityTarget());
}

void PlayerCombat::SetCurrentTarget(CombatTarget* target) {
    _currentTarget = target;
    PlayerMovement& movement = _player->PlayerMovement();
    movement.SetInCombat(target != nullptr);
    if (target) {
        movement.SetCombatRotation(target->GetNode().Position());
        _currentWand = BestWandFor(target->PreferableSpell());
        _currentWand->EnableWand();
    }
    CombatTargetChanged.Raise(*this, target);
}

// Takes the first active wand whose projectile matches. With none, it falls back to the first
// wand, even if that one is inactive or of another type.
MagicWand& PlayerCombat::BestWandFor(SpellProjectileType spell) const {
    for (const Ref<MagicWand>& wand : _allWands) {
        if (wand->ProjectileType() == spell && wand->GetNode().IsActive()) return *wand;
    }
    return *_allWands.front();
}

REGISTER_COMPONENT(PlayerCombat);

} // namespace game
