/*
 * Plays a scripted death as a chain of one-time events. The player's entry starts Play, which
 * walks the demon to his mark and orders the blow; the demon's OnAttackComplete kills the wizard;
 * the wizard's OnDeathComplete starts ReleaseDemon, which makes the demon a real enemy. Play takes
 * control from the player and ReleaseDemon gives it back, so each link in between has to fire.
 * Until then OnFrame keeps the demon out of combat.
 */
#include "game/story/intro/VidovodDeathEventController.h"

#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/story/intro/DemonAnimator.h"
#include "game/story/intro/WizardNpcBehaviour.h"

namespace game {

namespace {
constexpr float DemonWalkTime = 2.8f;
}

void VidovodDeathEventController::Describe(Fields& fields) {
    fields.Required("wizardNpcBehaviour", wizardNpcBehaviour);
    fields.Required("playerTriggerZone", playerTriggerZone);
    fields.Required("baseEnemy", baseEnemy);
    fields.Required("demonAnimator", demonAnimator);
    fields.Required("enemyCollider", enemyCollider);
    fields.Optional("enemyAttackParticleSystem", enemyAttackParticleSystem);
    fields.Required("attackTarget", attackTarget);
    fields.Required("demonAttackPoint", demonAttackPoint);
    fields.Required("cameraLookPoint", cameraLookPoint);
}

void VidovodDeathEventController::OnFirstFrame() {
    wizardNpcBehaviour->Initialize(*attackTarget);
    playerTriggerZone->OnEnter.SubscribeOnce(*this, [this] { StartTask(Play()); });
    wizardNpcBehaviour->OnDeathComplete.SubscribeOnce(*this, &VidovodDeathEventController::OnVidovodDied);
    // The wizard dies on the event from the attack clip, not when the attack is ordered, so blow
    // and death stay in step.
    demonAnimator->OnAttackComplete.SubscribeOnce(*this, [this] { wizardNpcBehaviour->Kill(); });
    SetDemonHarmless(true);
}

// Player detector, combat target and collider are switched together, and the flag records the
// wanted state for OnFrame to enforce.
void VidovodDeathEventController::SetDemonHarmless(bool value) {
    _isDemonHarmless = value;
    baseEnemy->PlayerDetector().GetNode().SetActive(!value);
    baseEnemy->CombatTarget().SetEnabled(!value);
    enemyCollider->SetEnabled(!value);
}

void VidovodDeathEventController::OnFrame() {
    // The demon's spawner switches his body on when his tile opens; he stays harmless all the same.
    if (_isDemonHarmless && (enemyCollider->IsEnabled() || baseEnemy->CombatTarget().IsEnabled() ||
                             baseEnemy->PlayerDetector().GetNode().IsActive()))
        SetDemonHarmless(true);
}

Task<> VidovodDeathEventController::Play() {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.SetIsControllEnabled(false);
    co_await Delay(0.1f);

    const Vec3 look = Flattened(cameraLookPoint->Position() - player.Position());
    // With the look point almost straight above or below the player, the flattened vector has no
    // usable direction, and the player keeps the present rotation.
    if (Length(look) > 0.00001f) player.SetRotation(LookRotation(look));
    _gameFactory->GameController().CameraController().SetTarget(*cameraLookPoint, PointOfView::LookOnTargetSlow, false);
    demonAnimator->SetMoveState(true);

    Node& demon = baseEnemy->GetNode();
    // Walk and turn share the same 2.8 seconds, so the demon reaches his mark already facing the
    // right way. The await holds back the blow until then.
    co_await tween::Sequence(*this)
        .Append(tween::Move(demon, demonAttackPoint->Position(), DemonWalkTime).SetEase(Ease::Linear))
        .Join(tween::Rotate(demon, demonAttackPoint->Rotation(), DemonWalkTime).SetEase(Ease::Linear));
    demonAnimator->DoAttack();
}

void VidovodDeathEventController::OnVidovodDied() {
    StartTask(ReleaseDemon());
}

Task<> VidovodDeathEventController::ReleaseDemon() {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    _gameFactory->GameController().CameraController().SetTarget(player.GetNode(), PointOfView::PlayerDefault, false);
    player.ChatBubbleController().SayTextFromCinematic("Oh no! Vidovod...", 0.3f);
    co_await Delay(1.5f);
    // The demon becomes dangerous and vulnerable just before the player can move again, after 1.5
    // seconds in which the camera can return.
    SetDemonHarmless(false);
    player.SetIsControllEnabled(true);
}

REGISTER_COMPONENT(VidovodDeathEventController);

} // namespace game
