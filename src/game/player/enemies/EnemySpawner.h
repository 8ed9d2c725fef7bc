#pragma once

#include "game/Prelude.h"
#include "game/core/helpers/IdProperty.h"
#include "game/core/time/GameTimer.h"

namespace game {

class BaseEnemy;
class IGameFactory;
class ISaveLoadService;
class ItemScaleSpawnAnimation;
class TileBehaviour;

/// Owns one enemy: brings it out when its tile has opened, and again a while after each death. A boss comes once, and
/// stays beaten for good.
class EnemySpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    /// Before the tiles are restored, so that those which are open bring their enemies.
    void Initialize();
    /// Brings the enemy out as soon as no show holds the player.
    void Respawn();

    /// Whether the save has this spawner down as beaten, or has no record of the level to tell by.
    bool IsSpent() const;
    bool IsBoss() const { return isBoss; }
    bool CanRespawn() const { return canRespawn; }
    BaseEnemy& Enemy() const;
    /// May be null without `spawnAfterTileOpen`.
    TileBehaviour* ParentTile() const;
    void SetParentTile(TileBehaviour& tileBehaviour);
    const game::IdProperty& IdProperty() const { return *_idProperty; }

private:
    Task<> Spawn();
    void OnEnemyDied();

    Ref<BaseEnemy> baseEnemy;
    bool canRespawn = true;
    bool isBoss = false;
    /// Without it, only a `BossOpener` brings the enemy, and nothing brings it back.
    bool spawnAfterTileOpen = true;
    int respawnTime = 30;
    Ref<TileBehaviour> parentTile;

    bool _hasSpawned = false;
    Ref<game::IdProperty> _idProperty;
    Ref<ItemScaleSpawnAnimation> _spawnAnimation;
    GameTimer _gameTimer;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
