/*
 * Plays the player's scripted scenes as routines that wait on delays and frames. A level-up starts
 * up to three of them side by side, for the camera, the turn and the levitation, all paced by
 * `_animationSpeed`. Death runs in a chain instead: `Death` switches the player off,
 * `TeleportSlowlyTo` hides it, `Glide` moves it and `Spawn` brings everything back.
 * `ChangeControllerState` and `SetVisualVisible` are the shared switches, and what one step turns
 * off a later one has to turn on again.
 */
#include "engine/navigation/NavObstacle.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerResourceDetector.h"
#include "game/player/camera/CameraController.h"
#include "game/player/combat/PlayerCombat.h"
#include "game/player/feedback/PlayerAudioController.h"
#include "game/player/presentation/Health.h"
#include "game/player/presentation/PlayerAnimator.h"
#include "game/ui/world/HealthBarUI.h"

namespace game {

namespace {
constexpr float TorchShownTime = 1.25f;
// Seconds between the start of the death animation and the death particles.
constexpr float FallTime = 1.7f;
} // namespace

void PlayerBehaviour::ParticlesData::Describe(Fields& fields) {
    fields.Required("_particles", _particles);
    fields.Optional("_offset", _offset);
}

// The effect is moved before it starts, so that it begins at the new place.
void PlayerBehaviour::ParticlesData::Play(Vec3 position) const {
    _particles->GetNode().SetPosition(position + _offset);
    _particles->Play();
}

void PlayerBehaviour::DescribeShows(Fields& fields) {
    fields.Optional("_deathTime", _deathTime);
    fields.Optional("_positionCurve", _positionCurve);
    fields.Optional("_moveToSpawnPointTime", _moveToSpawnPointTime);
    fields.Optional("_delayBeforeSpawn", _delayBeforeSpawn);
    fields.Required("_deathParticles", _deathParticles);
    fields.Required("_spawnGlow", _spawnGlow);
    fields.Required("_spawnPoof", _spawnPoof);
    fields.Optional("_animationSpeed", _animationSpeed);
    fields.Optional("_moveCameraCloseTime", _moveCameraCloseTime);
    fields.Optional("_animationTime", _animationTime);
    fields.Required("_levitateParticles", _levitateParticles);
    fields.Required("_magicSparkles", _magicSparkles);
    fields.Optional("_rotationToCamera", _rotationToCamera);
    fields.Optional("_timeToRotate", _timeToRotate);
    fields.Optional("_rotationCurve", _rotationCurve);
    // Both are divisors: the speed shortens the delays, and the time to rotate sets how fast the
    // turn progresses.
    fields.Check(_animationSpeed > 0 && _timeToRotate > 0, "_animationSpeed and _timeToRotate must be above 0");
}

void PlayerBehaviour::PlayLevelUpAnimation(bool rotateToCamera, bool returnCamera, bool isLevelUp, bool moveCamera) {
    // Tests and sets the flag in one go, so a call during a running show changes nothing.
    if (std::exchange(OnAnimated, true)) return;
    SetIsControllEnabled(false);
    if (moveCamera) StartRoutine(CloseInCamera(isLevelUp));
    if (rotateToCamera) StartRoutine(TurnToCamera());
    StartRoutine(Levitate(returnCamera));
}

Task<> PlayerBehaviour::CloseInCamera(bool isLevelUp) {
    CameraRig().SetTarget(GetNode(), isLevelUp ? PointOfView::SlowToPlayerNotFar : PointOfView::LookOnTarget, false);
    // Divided by the speed like the other waits of this show: a time of 2 at a speed of 4 lasts
    // half a second.
    co_await Delay(_moveCameraCloseTime / _animationSpeed);
    CameraRig().SetTarget(GetNode(), PointOfView::SlowToPlayerDefault, false);
}

Task<> PlayerBehaviour::TurnToCamera() {
    const Quat start = playerMovement->RotationMesh().Rotation();
    // The turn lasts `_timeToRotate / _animationSpeed` seconds: 0.5 at a speed of 2 gives a
    // quarter of a second. Progress grows before it is used, so the last step is made with 1 or
    // slightly more.
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() * _animationSpeed / _timeToRotate;
        // Blends from the fixed start and not from the current rotation, which leaves the pace of
        // the turn to the curve alone.
        SetRotation(Nlerp(start, Euler(_rotationToCamera), _rotationCurve.Evaluate(progress)));
        co_await NextFrame();
    }
}

Task<> PlayerBehaviour::Levitate(bool returnCamera) {
    SetWandVisible(true);
    playerAudioController->LevelUpSound();
    _magicSparkles->Play();
    _levitateParticles->Play();
    playerAnimator->PlayUpgradeAnimation(_animationSpeed);
    // The animator got the same speed, so the effects and the animation stay in step when it
    // changes.
    co_await Delay(_animationTime / _animationSpeed);

    if (returnCamera) CameraRig().SetTarget(GetNode(), PointOfView::PlayerDefault, false);
    _magicSparkles->Stop();
    _levitateParticles->Stop();
    // Without `returnCamera` control stays off and the camera stays where it is, so whoever
    // started the show must give both back.
    if (returnCamera) SetIsControllEnabled(true);
    playerAnimator->SetAnimatorSpeed(1);
    // A pop-up that opened meanwhile goes on protecting the player whom it holds.
    OnAnimated = _isLockedByPopUp;
}

void PlayerBehaviour::SetFire(Callback<> callback) {
    torch->SetActive(true);
    // The torch goes out by its own timer, whereas control returns when the animator calls the
    // second callback.
    After(TorchShownTime, [this] { torch->SetActive(false); });
    SetIsControllEnabled(false);
    playerAnimator->SetOnFire(std::move(callback), [this] { SetIsControllEnabled(true); });
}

Task<> PlayerBehaviour::Death(bool respawn) {
    OnDeath.Raise();
    playerCombat->DisableCurrentWand();
    ChangeControllerState(false);
    playerAnimator->Death();
    co_await Delay(FallTime);

    _deathParticles.Play(Position());
    // Without a respawn the chain ends here, with the player still switched off.
    if (respawn) TeleportSlowlyTo(playerMovement->GetSpawnPosition(), _moveToSpawnPointTime, false);
}

// Hides the player but leaves its controls alone; `Death` has already switched them off by the
// time it calls this.
void PlayerBehaviour::TeleportSlowlyTo(Vec3 position, float moveTime, bool spawnDelay) {
    _healthBarUI->GetNode().SetActive(false);
    playerAudioController->TeleportSound();
    SetVisualVisible(false);
    StartRoutine(Glide(position, moveTime, spawnDelay));
}

Task<> PlayerBehaviour::Glide(Vec3 position, float moveTime, bool spawnDelay) {
    // Every glide waits this long, not just one after a death. The start is read after the wait,
    // so it is where the player is by then.
    co_await Delay(_deathTime);
    const Vec3 start = Position();
    // A `moveTime` of 0 skips the loop, and with it the division, and the player lands at once.
    for (float passed = 0; passed < moveTime; passed += Time::Delta()) {
        GetNode().SetPosition(Lerp(start, position, _positionCurve.Evaluate(passed / moveTime)));
        co_await NextFrame();
    }
    // The loop ends before the curve reaches its end: with a `moveTime` of 1 and frames of 0.3 the
    // last step is at 0.9. This puts the player exactly on the spot.
    GetNode().SetPosition(position);
    if (!spawnDelay) co_await Spawn();
}

// During the delay only the glow shows; the player is still hidden and without control. Health is
// enabled again before it is refilled.
Task<> PlayerBehaviour::Spawn() {
    _spawnGlow.Play(Position());
    playerAudioController->TeleportSound();
    co_await Delay(_delayBeforeSpawn);

    _spawnPoof.Play(Position());
    playerAnimator->Respawn();
    ChangeControllerState(true);
    SetVisualVisible(true);
    _healthBarUI->GetNode().SetActive(true);
    _health->RestoreFullHp();
}

void PlayerBehaviour::ChangeControllerState(bool value) {
    _isControllerOn = value;
    UpdateControl();
    _health->SetEnabled(value);
    playerCombat->SetEnabled(value);
    playerCombat->CombatDetector().SetEnabled(value);
    playerCombat->ResourceDetector().SetEnabled(value);
    // The detector's trigger handler tests `Collect` and not whether the component is enabled, so
    // both are switched.
    playerResourceDetector->Collect = value;
    playerResourceDetector->SetEnabled(value);
    RequireComponent<Collider>().SetEnabled(value);
    if (auto* obstacle = GetComponent<NavObstacle>()) obstacle->SetEnabled(value);
}

void PlayerBehaviour::SetVisualVisible(bool value) const {
    // Renderers on inactive nodes are switched too, so that a part which is activated later
    // matches the rest.
    _mesh->ForEachComponent<MeshRenderer>(Search::IncludeInactive,
                                          [value](MeshRenderer& renderer) { renderer.SetEnabled(value); });
    _footParticles->SetActive(value);
}

CameraController& PlayerBehaviour::CameraRig() const {
    return _gameFactory->GameController().CameraController();
}

} // namespace game
