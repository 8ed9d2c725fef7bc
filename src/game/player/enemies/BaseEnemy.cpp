/*
 * Tracks an enemy's health and turns its changes into animation, sound, drops and visibility.
 * Initialize comes first, and Respawn can follow either kind of death; in between, hits arrive
 * through the combat target's OnGetHit and may end in Death. Derived classes add their behaviour
 * through the hooks, of which OnInitialize and OnRespawned are called once health is full.
 */
#include "game/player/enemies/BaseEnemy.h"

#include "engine/physics/Physics.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/world/resources/IGameResourceDropService.h"

namespace game {

namespace {
constexpr Vec3 DeathEffectOffset{0, 1.5f, 0};
constexpr float LyingTime = 3;
constexpr float ShrinkTime = 1;

// The sounds are optional, so the test sits here instead of in each caller.
void Play(const Ref<SoundEmitter>& sound) {
    if (sound) sound->Play();
}

void Stop(const Ref<SoundEmitter>& sound) {
    if (sound) sound->Stop();
}
} // namespace

void BaseEnemy::Describe(Fields& fields) {
    fields.Required("defaultHealth", defaultHealth);
    fields.Optional("_enemyType", _enemyType);
    fields.Optional("_blockLayer", _blockLayer);
    fields.Optional("hasDeathAnimation", hasDeathAnimation);
    fields.Optional("dropLuckyPotion", dropLuckyPotion);
    fields.Optional("_deathParticles", _deathParticles);
    fields.Optional("_rotationSpeed", _rotationSpeed);
    fields.Optional("dropPropertyOnDeath", dropPropertyOnDeath);
    fields.Required("_combatTarget", _combatTarget);
    fields.Required("_animator", _animator);
    fields.Required("_agent", _agent);
    fields.Required("_healthBar", _healthBar);
    fields.Required("_playerDetector", _playerDetector);
    fields.Optional("_idleSound", _idleSound);
    fields.Optional("_moveSound", _moveSound);
    fields.Optional("_attackSound", _attackSound);
    fields.Optional("_hitSound", _hitSound);
    fields.Optional("_dieSound", _dieSound);
    fields.Optional("_spawnSound", _spawnSound);

    _collider = GetComponent<Collider>();
    fields.Check(defaultHealth > 0, "defaultHealth must be above 0");
    fields.Check(GetComponent<Collider>(), "an enemy needs a collider on its node");
}

void BaseEnemy::Construct(IGameFactory& gameFactory, IGameResourceDropService& gameResourceDropService) {
    GameFactory = &gameFactory;
    _gameResourceDropService = &gameResourceDropService;
}

void BaseEnemy::Initialize() {
    _healthBar->SetValue(1);
    _currentHealth = defaultHealth;
    // Respawn returns the enemy to this spot, so it must be read before the enemy first moves.
    _defaultPosition = GetNode().LocalPosition();
    _combatTarget->Initialize();
    _combatTarget->OnGetHit.Subscribe(*this, &BaseEnemy::OnGetHit);
    _playerDetector->DetectedPlayer.Subscribe(*this, [this](game::PlayerDetector& detector, PlayerBehaviour& player) {
        if (IsAlive()) OnDetectedPlayer(detector, player);
    });
    _playerDetector->PlayerEscaped.Subscribe(*this, [this](game::PlayerDetector& detector, PlayerBehaviour& player) {
        if (IsAlive()) OnPlayerEscaped(detector, player);
    });
    OnInitialize();
    Play(_spawnSound);
}

void BaseEnemy::Respawn() {
    // A Vanish still running would deactivate the node at its end and so hide the revived enemy.
    _vanishing.Stop();
    _shrinking.Kill();
    Node& body = GetNode();
    // One that still lies there goes off first, so that its detector notices a player who never left.
    body.SetActive(false);
    body.SetLocalPosition(_defaultPosition);
    body.SetLocalRotation({});
    body.SetActive(true);

    // Health comes back before OnRespawned, since SetIsMoving starts a sound only for a living
    // enemy.
    _currentHealth = defaultHealth;
    SetPresent(true);
    _healthBar->SetValue(1);
    _combatTarget->RestorePriority();
    _animator->SetTrigger("Idle");
    OnRespawned();
    Play(_spawnSound);
}

void BaseEnemy::HidedDeath() {
    _currentHealth = 0;
    // Whoever has already subscribed hears of a hidden death just as of a real one.
    OnDeath.Raise();
    GetNode().SetActive(false);
    _combatTarget->SetLowestPriority();
}

void BaseEnemy::Death() {
    // Zeroed before the event, so that listeners find IsAlive false. This covers a direct call
    // with health left as well as a hit that went below 0.
    _currentHealth = 0;
    OnDeath.Raise();
    if (_deathParticles) {
        _deathParticles->GetNode().SetPosition(GetNode().Position() + DeathEffectOffset);
        _deathParticles->Play();
    }
    // With the animation the body stays for 3 + 1 = 4 before Vanish hides it; without, it goes at
    // once.
    if (hasDeathAnimation) {
        _animator->SetTrigger("Death");
        _vanishing = StartTask(Vanish());
    } else {
        GetNode().SetActive(false);
    }
    _combatTarget->SetLowestPriority();
    // A body that still lies there loses its collider, agent and health bar, so it no longer
    // stands in the way.
    SetPresent(false);
    Stop(_idleSound);
    Stop(_moveSound);
    Play(_dieSound);
}

void BaseEnemy::SetIsMoving(bool value) const {
    _animator->SetBool("IsMoving", value);
    Stop(value ? _idleSound : _moveSound);
    // A dead enemy can have a sound stopped here but not started.
    if (IsAlive()) Play(value ? _moveSound : _idleSound);
}

bool BaseEnemy::PlayerIsVisible() const {
    return !Physics::IsLineBlocked(_combatTarget->Position(), Player().Position(), _blockLayer);
}

void BaseEnemy::PlayAttackAnimation() const {
    _animator->SetTrigger("Attack");
    Play(_attackSound);
}

void BaseEnemy::SetAttackAnimationBool(bool value) const {
    _animator->SetBool("Attack", value);
}

void BaseEnemy::RotateToTarget() const {
    Node& body = GetNode();
    // Height is left out, so the body does not tilt toward a player who stands above or below.
    const Quat goal = LookRotation(Flattened(Player().Position() - body.Position()));
    body.SetRotation(RotateTowards(body.Rotation(), goal, _rotationSpeed * Time::Delta()));
}

PlayerBehaviour& BaseEnemy::Player() const {
    return GameFactory->GameController().PlayerBehaviour();
}

void BaseEnemy::OnGetHit(game::CombatTarget&, int damage, Vec3) {
    // Without this, a hit on a body that still lies there would bring a second drop and a second
    // death.
    if (!IsAlive()) return;
    _currentHealth -= damage;
    // With a lowest health of 20, a hit of 25 on 30 gives 5, which is raised to 20; out of 100 the
    // bar then shows 0.2. The casts below avoid integer division, which would give 0.
    if (_lowestHealth > 0) _currentHealth = std::max(_currentHealth, _lowestHealth);
    _healthBar->SetValue(static_cast<float>(_currentHealth) / static_cast<float>(defaultHealth));
    Play(_hitSound);
    if (IsAlive()) return;
    // The drop belongs to the killing hit, so a direct call to Death gives none.
    _gameResourceDropService->SpawnItemsInPlayer(dropPropertyOnDeath, GetNode().Position());
    Death();
}

Task<> BaseEnemy::Vanish() {
    co_await Delay(LyingTime);
    _shrinking = tween::Scale(_animator->GetNode(), 0.0f, ShrinkTime);
    co_await _shrinking;
    GetNode().SetActive(false);
}

void BaseEnemy::SetPresent(bool value) const {
    _healthBar->GetNode().SetActive(value);
    _collider->SetEnabled(value);
    _agent->SetEnabled(value);
}

} // namespace game
