/*
 * Drives one enemy through Respawn, which the tile's opening and the timer call when
 * spawnAfterTileOpen is set. Spawn waits until the player is not held by an animation, then
 * revives the enemy and plays the spawn animation. A death may start the timer for the next round
 * or, for a boss, puts the spawner's id into the level data and saves.
 */
#include "game/player/enemies/EnemySpawner.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/world/animation/ItemScaleSpawnAnimation.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

void EnemySpawner::Describe(Fields& fields) {
    fields.Required("baseEnemy", baseEnemy);
    fields.Optional("canRespawn", canRespawn);
    fields.Optional("isBoss", isBoss);
    fields.Optional("spawnAfterTileOpen", spawnAfterTileOpen);
    fields.Optional("respawnTime", respawnTime);
    fields.Optional("parentTile", parentTile);
    fields.Check(respawnTime > 0, "respawnTime must be above 0");
    fields.Check(parentTile || !spawnAfterTileOpen, "spawnAfterTileOpen needs a parentTile");

    _idProperty = GetComponent<game::IdProperty>();
    _spawnAnimation = GetComponent<ItemScaleSpawnAnimation>();
    fields.Check(_idProperty && _spawnAnimation,
                 "a spawner needs an IdProperty and an ItemScaleSpawnAnimation on its node");
}

void EnemySpawner::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void EnemySpawner::Initialize() {
    baseEnemy->Initialize();
    // The enemy is hidden before OnDeath is subscribed; the other way round, this first death
    // could start the timer or mark a boss as beaten.
    baseEnemy->HidedDeath();
    baseEnemy->OnDeath.Subscribe(*this, &EnemySpawner::OnEnemyDied);
    if (!spawnAfterTileOpen) return;
    _gameTimer.OnTimeIsOver.Subscribe(*this, &EnemySpawner::Respawn);
    // Once is enough, as later returns come from the timer.
    parentTile->TileAnimator().OnOpenComplete.SubscribeOnce(*this, &EnemySpawner::Respawn);
}

void EnemySpawner::Respawn() {
    // _hasSpawned stops a second call for the same boss, and IsSpent stops one for a boss that the
    // level data has as beaten.
    if (isBoss && (_hasSpawned || IsSpent())) return;
    _hasSpawned = true;
    StartTask(Spawn());
}

bool EnemySpawner::IsSpent() const {
    const LevelData* level = _gameFactory->CurrentLevelData();
    // A missing level counts as spent, which is why OnEnemyDied can use the level unchecked after
    // !IsSpent().
    return !level || level->SingleUseEntity.Contains(_idProperty->Id());
}

BaseEnemy& EnemySpawner::Enemy() const {
    return *baseEnemy;
}

TileBehaviour* EnemySpawner::ParentTile() const {
    return parentTile.Get();
}

void EnemySpawner::SetParentTile(TileBehaviour& tileBehaviour) {
    parentTile = tileBehaviour;
}

Task<> EnemySpawner::Spawn() {
    co_await WaitUntil([this] { return !baseEnemy->Player().OnAnimated; });
    baseEnemy->Respawn();
    _spawnAnimation->PlaySpawnAnimation(0);
}

void EnemySpawner::OnEnemyDied() {
    if (!isBoss) {
        if (canRespawn && spawnAfterTileOpen) _gameTimer.StartTimer(respawnTime);
    } else if (!IsSpent()) {
        _gameFactory->CurrentLevelData()->SingleUseEntity.Add(_idProperty->Id());
        _saveLoadService->ForceSave();
    }
}

REGISTER_COMPONENT(EnemySpawner);

} // namespace game
