/*
 * Strings a scene together from events, each step arming the next. The start zone locks the player
 * and opens the dialogue, its end plays the attack animation, and the destroyer's OnAttack runs
 * BreakStair, which frees the player and enables the repair zone. Entering that zone runs Repair.
 */
#include "game/story/stair/RepairStairEventController.h"

#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/story/stair/StairBehaviour.h"
#include "game/story/stair/VovazavovStairDestroyer.h"

namespace game {

void RepairStairEventController::Describe(Fields& fields) {
    fields.Required("vovazavovStairDestroyer", vovazavovStairDestroyer);
    fields.Required("startTriggerZone", startTriggerZone);
    fields.Required("repairTriggerZone", repairTriggerZone);
    fields.Required("stairBehaviour", stairBehaviour);
    fields.Required("dialogueTreeController", dialogueTreeController);
    fields.Required("dialogueTree", dialogueTree);
    fields.Required("dialogueActor", dialogueActor);
}

void RepairStairEventController::OnWake() {
    // The zones are subscribed only after the factory reports itself ready, since their handlers
    // reach the player through it.
    _gameFactory->WhenInitialized(*this, &RepairStairEventController::Initialize);
}

void RepairStairEventController::Initialize() {
    startTriggerZone->OnEnter.Subscribe(*this, &RepairStairEventController::OnStartZoneEntered);
    repairTriggerZone->OnEnter.Subscribe(*this, [this] {
        if (!_isRepairing) StartTask(Repair());
    });
    vovazavovStairDestroyer->OnAttack.Subscribe(*this, [this] { StartTask(BreakStair()); });
    // Stays off until BreakStair enables it, so a whole stair cannot be repaired.
    repairTriggerZone->Disable();
}

void RepairStairEventController::OnStartZoneEntered() {
    // However the zone is set up, the scene plays once.
    if (_hasStarted) return;
    _hasStarted = true;
    _gameFactory->GameController().PlayerBehaviour().SetIsControllEnabled(false);
    dialogueTreeController->StartDialogue(dialogueTree, *dialogueActor, *this, [this](bool) { OnDialogueFinished(); });
}

void RepairStairEventController::OnDialogueFinished() {
    // Only the animation starts here; the stair breaks when OnAttack is raised.
    vovazavovStairDestroyer->Animator().PlayAttackAnimation();
}

Task<> RepairStairEventController::BreakStair() {
    // The stair falls half a second after OnAttack, and the player stays held for 1.2 seconds
    // more, 1.7 in all.
    co_await Delay(0.5f);
    stairBehaviour->Destruct();
    co_await Delay(1.2f);
    _gameFactory->GameController().PlayerBehaviour().SetIsControllEnabled(true);
    vovazavovStairDestroyer->Hide();
    repairTriggerZone->Enable();
}

Task<> RepairStairEventController::Repair() {
    // Set before the first wait, because the zone stays enabled for another 0.6 seconds and a
    // second entry would start a second repair.
    _isRepairing = true;
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.PlayLevelUpAnimation(false, true, false, false);
    player.ChatBubbleController().SayTextFromCinematic("Rebuildio!", 0.4f);
    co_await Delay(0.6f);
    repairTriggerZone->Disable();
    co_await stairBehaviour->Restore();
}

REGISTER_COMPONENT(RepairStairEventController);

} // namespace game
