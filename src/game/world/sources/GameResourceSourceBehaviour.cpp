/*
 * Turns hits on a source into item drops and lost health, and refills it after a quiet spell. The
 * CombatTarget on the same node reports hits to OnGetHit, which lowers the health, restarts the
 * wait and switches frame updates on. OnFrame then counts until Heal may run, and switches the
 * updates off again. Construct has to come before the first hit, since OnGetHit uses the services
 * it stores.
 */
#include "game/world/sources/GameResourceSourceBehaviour.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/ui/hud/MoneyPopUp.h"
#include "game/world/resources/AbsorbingGameResource.h"
#include "game/world/resources/IGameResourceDropService.h"

namespace game {

namespace {
/// In radii of the source, so that it never grows back around the player.
constexpr float HealClearance = 1.5f;
} // namespace

void GameResourceSourceBehaviour::Describe(Fields& fields) {
    fields.Required("_health", _health);
    fields.Optional("wandLevelNeeded", wandLevelNeeded);
    fields.Required("dropPropertyPerHit", dropPropertyPerHit);
    fields.Required("dropPropertyOnDeath", dropPropertyOnDeath);
    fields.Optional("_restoreHpTime", _restoreHpTime);
    fields.Optional("_colliders", _colliders);
    fields.Required("_currentCombatCollider", _currentCombatCollider);
    fields.Optional("_dropSound", _dropSound);
    fields.Check(_health >= 1, "_health must be at least 1");

    // Keeps the configured health as the full value, so this must follow the reading of _health
    // above.
    _startHp = _health;
    _combatTarget = GetComponent<CombatTarget>();
    fields.Check(static_cast<bool>(_combatTarget), "a source needs a CombatTarget on its node");
}

void GameResourceSourceBehaviour::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService,
                                            IGameResourceDropService& gameResourceDropService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
    _gameResourceDropService = &gameResourceDropService;
}

void GameResourceSourceBehaviour::OnFirstFrame() {
    for (const Ref<CapsuleCollider>& collider : _colliders) {
        // Index i here belongs to index i in _colliders. Heal relies on that, so the list must not
        // change afterwards.
        _originalRadiuses.push_back(collider->Radius());
        _biggestDistance = std::max(_biggestDistance, collider->Radius());
    }
    _combatTarget->Initialize();
    _combatTarget->OnGetHit.Subscribe(*this, &GameResourceSourceBehaviour::OnGetHit);
}

void GameResourceSourceBehaviour::OnFrame() {
    if (_health < _startHp) {
        _healPassedTime += Time::Delta();
        // Time alone is not enough: if the wait is over but the player is still near, the test
        // repeats on the next frame.
        if (_healPassedTime < _restoreHpTime || !IsPlayerAway()) return;
        Heal();
    }
    SetEnabled(false);
}

void GameResourceSourceBehaviour::OnGetHit(CombatTarget&, int damage, Vec3) {
    const Vec3 position = GetNode().Position();
    if (_saveLoadService->Data().PlayerData.WandLevel.Value() < wandLevelNeeded) {
        Log::Info("Level Low");
        MoneyPopUp::Instance()->ShowLevelPopUp(position + axis::Up, wandLevelNeeded);
        return;
    }
    if (_health <= 0) return;

    // A hit costs at most one point: damage 7 takes health from 3 to 2, while damage 0 leaves it
    // at 3 and still drops items.
    _health = std::max(0, _health - std::min(damage, 1));
    _healPassedTime = 0;
    SetEnabled(true);
    HpChanged.Raise(*this, _health);
    _gameResourceDropService->SpawnItemsInPlayer(dropPropertyPerHit, position);
    if (_dropSound) _dropSound->Play();
    if (_health > 0) return;

    _combatTarget->SetLowestPriority();
    _currentCombatCollider->SetEnabled(false);
    // The last hit pays twice: the drop per hit above, then this one.
    _gameResourceDropService->SpawnItemsInPlayer(dropPropertyOnDeath, position);
    OnDie.Raise();
}

bool GameResourceSourceBehaviour::IsPlayerAway() const {
    const Vec3 player = _gameFactory->GameController().PlayerBehaviour().Position();
    // With collider radii of 1 and 2 the player must be more than 3 away. Without colliders the
    // limit is 0.
    return AbsorbingGameResource::GetDistanceXZ(player, GetNode().Position()) > HealClearance * _biggestDistance;
}

void GameResourceSourceBehaviour::Heal() {
    _health = _startHp;
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        _colliders[i]->SetRadius(_originalRadiuses[i]);
        _colliders[i]->SetEnabled(true);
    }
    // Undoes what the last hit switched off. After a partial loss it was still on, and this
    // changes nothing.
    _currentCombatCollider->SetEnabled(true);
    HpChanged.Raise(*this, _health);
    _combatTarget->RestorePriority();
}

REGISTER_COMPONENT(GameResourceSourceBehaviour);

} // namespace game
