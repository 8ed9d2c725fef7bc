/*
 * Plays a one-time talk and then opens the quest, or opens the quest at once when the save says
 * the talk is done. Begin chooses between the two. Stage takes the wand, the control and the HUD
 * and starts the dialogue, whose callback runs Finish to save the flag, show wand and HUD again
 * and start the quest. GiveBackWhenFree steps in when another animation has the player at that
 * moment.
 */
#include "game/story/quests/PlayerMainGoalDialogue.h"

#include "game/core/foundation/MenuUI.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/story/quests/QuestsController.h"
#include "game/world/hints/TileHintBehaviour.h"

namespace game {

namespace {
constexpr float WaitBeforeTalk = 1;
constexpr float WaitAfterShow = 3.5f;
constexpr float ClosingLineSize = 0.4f;

void SetHudVisible(bool value) {
    if (MenuUI::HasInstance()) MenuUI::Instance()->UIHolder().SetActive(value);
}
} // namespace

void PlayerMainGoalDialogue::Describe(Fields& fields) {
    fields.Required("_wizard", _wizard);
    fields.Required("_wizardMesh", _wizardMesh);
    fields.Required("_dialogue", _dialogue);
    fields.Required("_dialogueTreeController", _dialogueTreeController);
    fields.Required("_cameraTarget", _cameraTarget);
    fields.Optional("_playerChatBubbleController", _playerChatBubbleController);
    fields.Optional("_despawnParticles", _despawnParticles);
    fields.Required("questsController", questsController);
    fields.Optional("tileHintBehaviour", tileHintBehaviour);
}

void PlayerMainGoalDialogue::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &PlayerMainGoalDialogue::Begin);
}

void PlayerMainGoalDialogue::Begin() {
    // A second call finds the flag already set and leaves, so the talk cannot be staged twice.
    if (std::exchange(_isStarted, true)) return;
    if (_saveLoadService->Data().QuestsData.MainGoalTutorialCompleted.Value()) {
        questsController->StartQuest();
        ShowTrail();
        // The return has to follow, or Stage would be started on a component that is going away.
        GetNode().Destroy();
        return;
    }
    StartTask(Stage());
}

Task<> PlayerMainGoalDialogue::Stage() {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.SetWandVisible(false);
    player.SetIsControllEnabled(false);
    co_await Delay(WaitBeforeTalk);

    SetHudVisible(false);
    const Vec3 toWizard = Flattened(_wizard->GetNode().Position() - player.Position());
    // A player standing on the wizard's spot has no direction to turn to, so the old rotation is
    // kept.
    if (Length(toWizard) > 0.001f) player.SetRotation(LookRotation(toWizard));
    _gameFactory->GameController().CameraController().SetTarget(*_cameraTarget, PointOfView::LookOnTargetSlow, false);
    _dialogueTreeController->StartDialogue(_dialogue, *_wizard, *this, [this](bool) { StartTask(Finish()); });
}

Task<> PlayerMainGoalDialogue::Finish() {
    // Saved before the closing show, so quitting during its 3.5 seconds does not bring the talk
    // back at the next load.
    _saveLoadService->Data().QuestsData.MainGoalTutorialCompleted.SetValue(true);
    _saveLoadService->ForceSave();

    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.SetWandVisible(true);
    if (player.OnAnimated) {
        // Another show holds the player, and would not give back what this one took.
        StartTask(GiveBackWhenFree());
    } else {
        player.PlayLevelUpAnimation(true, true, true, true);
    }
    for (const Ref<ParticleEffect>& particles : _despawnParticles) particles->Play();
    _wizardMesh->SetActive(false);
    questsController->StartQuest();
    co_await Delay(WaitAfterShow);

    SetHudVisible(true);
    // A bubble set in the scene wins; without one the player's own is used.
    ChatBubbleController& bubble =
        _playerChatBubbleController ? *_playerChatBubbleController : player.ChatBubbleController();
    bubble.SayTextFromCinematic(ClosingLine, ClosingLineSize);
    ShowTrail();
}

Task<> PlayerMainGoalDialogue::GiveBackWhenFree() {
    const Ref<PlayerBehaviour> player = _gameFactory->GameController().PlayerBehaviour();
    // The wait also ends when the player is gone, which the check below catches before anything
    // touches it.
    co_await WaitUntil([player] { return !player || !player->OnAnimated; });
    if (!player) co_return;
    // Stage aimed the camera at _cameraTarget, so it is turned back to the player before control
    // returns.
    _gameFactory->GameController().CameraController().SetTarget(player->GetNode(), PointOfView::PlayerDefault, false);
    player->SetIsControllEnabled(true);
}

void PlayerMainGoalDialogue::ShowTrail() const {
    if (tileHintBehaviour) tileHintBehaviour->TryShow();
}

REGISTER_COMPONENT(PlayerMainGoalDialogue);

} // namespace game
