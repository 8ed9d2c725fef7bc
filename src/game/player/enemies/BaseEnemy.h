#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/Prelude.h"
#include "game/player/combat/CombatTarget.h"
#include "game/player/enemies/EnemyType.h"
#include "game/player/enemies/PlayerDetector.h"
#include "game/ui/world/HealthBarUI.h"
#include "game/world/resources/ResourceDropProperty.h"

namespace game {

class IGameFactory;
class IGameResourceDropService;

/// The body of an enemy: its health, looks and sounds, its death and its return. What it does is up to `Fighter`.
class BaseEnemy : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, IGameResourceDropService& gameResourceDropService);

    // For the spawner.
    void Initialize();
    void Respawn();
    /// Vanishes as if dead, without a show or a drop.
    virtual void HidedDeath();
    virtual void Death();

    // For the states.
    void SetIsMoving(bool value) const;
    bool PlayerIsVisible() const;
    void PlayAttackAnimation() const;
    void SetAttackAnimationBool(bool value) const;
    /// One frame's turn toward the player.
    void RotateToTarget() const;
    /// No hit takes the health below this; 0 lets the enemy die.
    void SetLowestHealth(int value) { _lowestHealth = value; }

    /// False while it is dying or hidden.
    bool IsAlive() const { return _currentHealth > 0; }
    int CurrentHealth() const { return _currentHealth; }
    EnemyType Type() const { return _enemyType; }
    const ResourceDropProperty& Drop() const { return dropPropertyOnDeath; }
    bool DropLuckyPotion() const { return dropLuckyPotion; }

    game::CombatTarget& CombatTarget() const { return *_combatTarget; }
    game::PlayerDetector& PlayerDetector() const { return *_playerDetector; }
    game::HealthBarUI& HealthBarUI() const { return *_healthBar; }
    NavAgent& Agent() const { return *_agent; }
    IGameFactory& GetGameFactory() const { return *GameFactory; }
    PlayerBehaviour& Player() const;

    Event<> OnDeath;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnRespawned() = 0;
    // A dead enemy hears neither.
    virtual void OnDetectedPlayer(game::PlayerDetector& detector, PlayerBehaviour& player) = 0;
    virtual void OnPlayerEscaped(game::PlayerDetector& detector, PlayerBehaviour& player) = 0;

private:
    void OnGetHit(game::CombatTarget& target, int damage, Vec3 origin);
    Task<> Vanish();
    /// Whether it can be seen to have health, be bumped into and walk.
    void SetPresent(bool value) const;

    int defaultHealth = 0;
    EnemyType _enemyType = EnemyType::Skeleton;
    LayerMask _blockLayer;
    bool hasDeathAnimation = true;
    bool dropLuckyPotion = false;
    Ref<ParticleEffect> _deathParticles;
    float _rotationSpeed = 60;
    ResourceDropProperty dropPropertyOnDeath;
    Ref<game::CombatTarget> _combatTarget;
    Ref<Animator> _animator;
    Ref<NavAgent> _agent;
    Ref<game::HealthBarUI> _healthBar;
    Ref<game::PlayerDetector> _playerDetector;
    Ref<SoundEmitter> _idleSound;
    Ref<SoundEmitter> _moveSound;
    Ref<SoundEmitter> _attackSound;
    Ref<SoundEmitter> _hitSound;
    Ref<SoundEmitter> _dieSound;
    Ref<SoundEmitter> _spawnSound;

    int _currentHealth = 0;
    int _lowestHealth = 0;
    Ref<Collider> _collider;
    Vec3 _defaultPosition;
    TaskHandle _vanishing;
    Tween _shrinking;
    IGameFactory* GameFactory = nullptr;
    IGameResourceDropService* _gameResourceDropService = nullptr;
};

} // namespace game
