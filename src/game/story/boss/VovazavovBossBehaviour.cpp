/*
 * Turns an ordinary ranged enemy into the boss of a scripted attack. Health changes are watched
 * until they reach the mark; then `Attack` shuts down the fighter's own behaviour, swaps the
 * animator's controller and plays the scene. The trigger at its end hands control to the animator,
 * whose two events create the blast and complete the attack. The wait from the mark to the trigger
 * is 4.55 s: 0.05, 1.5, 1 for the turn, and 2.
 */
#include "game/story/boss/VovazavovBossBehaviour.h"

#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/combat/CombatTarget.h"
#include "game/player/enemies/RangeFighter.h"
#include "game/story/bubbles/ChatBubbleController.h"

namespace game {

void VovazavovBossBehaviour::Describe(Fields& fields) {
    fields.Required("rangeFighter", rangeFighter);
    fields.Required("runtimeAnimatorController", runtimeAnimatorController);
    fields.Required("shieldParticle", shieldParticle);
    fields.Required("novaParticleTemplate", novaParticleTemplate);
    fields.Required("particleSpawnPoint", particleSpawnPoint);
    fields.Required("chatBubbleController", chatBubbleController);
    fields.Required("combatTarget", combatTarget);
}

void VovazavovBossBehaviour::OnFirstFrame() {
    _collider = rangeFighter->RequireComponent<Collider>();
    _animator = RequireComponent<Animator>();
    _animator->OnEvent("InstantiateAttackParticle").Subscribe(*this, [this](int) { InstantiateAttackParticle(); });
    _animator->OnEvent("CompleteAttack").Subscribe(*this, [this](int) { CompleteAttack(); });
    // He has to live until the attack: the last point of health stays.
    rangeFighter->SetLowestHealth(1);
    rangeFighter->HealthBarUI().OnValueChange.Subscribe(*this, &VovazavovBossBehaviour::OnHealthChanged);
    // This second target stays off during the normal fight; `Attack` switches it on once the
    // fighter's own target is off.
    combatTarget->SetEnabled(false);
    combatTarget->GetNode().SetActive(false);
}

void VovazavovBossBehaviour::OnHealthChanged(float value) {
    // A hit may skip past the mark, so the first value at or below it counts.
    if (_hasStartedAttack || value > AttackHealth) return;
    // Set before the task starts, so that a further health change cannot begin a second attack.
    _hasStartedAttack = true;
    rangeFighter->HealthBarUI().OnValueChange.Unsubscribe(*this);
    StartTask(Attack());
}

Task<> VovazavovBossBehaviour::Attack() {
    // State, detector, target, collider and agent all go off before the new controller is set, so
    // that the fighter's own behaviour does not compete with the scene.
    rangeFighter->DisableState();
    rangeFighter->PlayerDetector().GetNode().SetActive(false);
    rangeFighter->CombatTarget().SetEnabled(false);
    _collider->SetEnabled(false);
    rangeFighter->Agent().SetEnabled(false);
    _animator->SetController(runtimeAnimatorController);
    co_await Delay(0.05f);

    combatTarget->GetNode().SetActive(true);
    combatTarget->SetEnabled(true);
    shieldParticle->Play();
    co_await Delay(1.5f);

    rangeFighter->HealthBarUI().GetNode().SetActive(false);
    shieldParticle->Play();
    Node& body = rangeFighter->GetNode();
    // The difference in height is taken out, so he turns towards the player without tilting up or
    // down.
    const Vec3 toPlayer = Flattened(_gameFactory->GameController().PlayerBehaviour().Position() - body.Position());
    // With the player right under him there is nowhere to turn, but the pause is the same.
    const Quat facing = Length(toPlayer) > 0.00001f ? LookRotation(toPlayer) : body.Rotation();
    // The scene waits here for the turn to end, so he speaks only when he faces the player.
    co_await tween::Rotate(body, facing, 1).SetEase(Ease::Linear);

    chatBubbleController->SayTextFromCinematic("You are weak!", 0.3f);
    co_await Delay(2);
    // Nothing follows in this task: the blast waits for the animator's "InstantiateAttackParticle"
    // event, which keeps it in step with the animation.
    _animator->SetTrigger("Attack");
}

void VovazavovBossBehaviour::InstantiateAttackParticle() {
    // The blast keeps the template's own rotation.
    auto& blast = novaParticleTemplate.Instantiate<ParticleEffect>();
    blast.GetNode().SetPosition(particleSpawnPoint->Position());
    blast.Play();
}

REGISTER_COMPONENT(VovazavovBossBehaviour);

} // namespace game
