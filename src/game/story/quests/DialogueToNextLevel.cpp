/*
 * Turns the player's entry into a trigger into a dialogue, and the end of that dialogue into the
 * change of level. OnTriggerEntered takes away control, hides the HUD and aims the camera, and the
 * dialogue's callback calls Leave. Nothing here gives control or the HUD back, as the level is
 * being left. Construct has to run first, since the handlers use its pointers unchecked.
 */
#include "game/story/quests/DialogueToNextLevel.h"

#include "engine/physics/Collider.h"
#include "game/core/foundation/MenuUI.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/level/LevelExit.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"

namespace game {

void DialogueToNextLevel::Describe(Fields& fields) {
    fields.Required("levelType", levelType);
    fields.Required("_dialogueTree", _dialogueTree);
    fields.Required("_wizard", _wizard);
    fields.Required("_dialogue", _dialogue);
    fields.Required("_enizor", _enizor);
    fields.Check(GetComponent<Collider>(), "the exit needs a trigger collider on its node");
}

void DialogueToNextLevel::Construct(IGameFactory& gameFactory, ApplicationStateMachine& applicationStateMachine,
                                    ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService) {
    _gameFactory = &gameFactory;
    _applicationStateMachine = &applicationStateMachine;
    _saveLoadService = &saveLoadService;
    _analyticsService = &analyticsService;
}

void DialogueToNextLevel::OnFirstFrame() {
    RequireComponent<Collider>().SetTrigger(true);
}

void DialogueToNextLevel::OnTriggerEntered(Collider& other) {
    // IsLevelBuilt is asked before GameController() is used below, and colliders without a
    // PlayerBehaviour are passed over.
    if (_triggred || _isRunning || !_gameFactory->IsLevelBuilt() || !other.GetComponent<PlayerBehaviour>()) return;
    // Walking out clears _triggred but not _isRunning, so stepping out and in again during the
    // talk starts nothing.
    _triggred = _isRunning = true;
    const GameController& level = _gameFactory->GameController();
    level.PlayerBehaviour().SetIsControllEnabled(false);
    if (MenuUI::HasInstance()) MenuUI::Instance()->UIHolder().SetActive(false);
    level.CameraController().SetTarget(*_enizor, PointOfView::LookOnTarget, false);
    // The callback's flag is ignored: the level is left however the dialogue ended.
    _dialogueTree->StartDialogue(_dialogue, *_wizard, *this, [this](bool) { Leave(); });
}

void DialogueToNextLevel::OnTriggerExited(Collider& other) {
    if (other.GetComponent<PlayerBehaviour>()) _triggred = false;
}

void DialogueToNextLevel::Leave() {
    LeaveCompletedLevel(_gameFactory->GameController().CurrentLevel(), levelType, *_saveLoadService, *_analyticsService,
                        *_applicationStateMachine);
}

REGISTER_COMPONENT(DialogueToNextLevel);

} // namespace game
