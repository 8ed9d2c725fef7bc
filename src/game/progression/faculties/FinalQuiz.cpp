/*
 * Runs the closing quiz of a level, from the player's step into the trigger to the exit to the
 * hub. Entering takes away control, turns the camera and starts the dialogue, whose end raises
 * OnQuizComplete. The faculty panel answers that event and calls FacultySelected, which gives
 * everything back and leaves the level.
 */
#include "game/progression/faculties/FinalQuiz.h"

#include "engine/physics/Collider.h"
#include "game/core/foundation/MenuUI.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/level/LevelExit.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"

namespace game {

void FinalQuiz::Describe(Fields& fields) {
    fields.Required("_finalDialogue", _finalDialogue);
    fields.Required("_hat", _hat);
    fields.Required("_dialogueTreeController", _dialogueTreeController);
    fields.Optional("cameraTarget", cameraTarget);
}

void FinalQuiz::Construct(ISaveLoadService& saveLoadService, ApplicationStateMachine& applicationStateMachine,
                          IGameFactory& gameFactory, IAnalyticsService& analyticsService) {
    _saveLoadService = &saveLoadService;
    _applicationStateMachine = &applicationStateMachine;
    _gameFactory = &gameFactory;
    _analyticsService = &analyticsService;
}

void FinalQuiz::OnTriggerEntered(Collider& other) {
    // The flag is set after all the tests pass, so another collider or an early contact does not
    // use up the quiz. It is not reset, so the quiz starts once for this component.
    if (_triggered || !_gameFactory->IsLevelBuilt() || !other.GetComponent<PlayerBehaviour>()) return;
    _triggered = true;
    const GameController& level = _gameFactory->GameController();
    level.PlayerBehaviour().SetIsControllEnabled(false);
    // Without a cameraTarget the camera looks at the quiz's own node.
    level.CameraController().SetTarget(cameraTarget ? *cameraTarget : GetNode(), PointOfView::LookOnTarget, false);
    // The callback ignores its argument, so the faculty choice follows whichever value the
    // dialogue ends with.
    _dialogueTreeController->StartDialogue(_finalDialogue, *_hat, *this, [this](bool) { OnQuizComplete.Raise(); });
    MenuUI::Instance()->UIHolder().SetActive(false);
}

// The faculty goes into the save data before the exit begins, since LeaveCompletedLevel works with
// the same save service. Control, the UI and the camera are restored here because OnTriggerEntered
// took them and the dialogue's end does not return them.
void FinalQuiz::FacultySelected(FacultyType id) {
    const GameController& level = _gameFactory->GameController();
    _saveLoadService->Data().PlayerData.SelectedFaculty.SetValue(id);
    level.PlayerBehaviour().SetIsControllEnabled(true);
    MenuUI::Instance()->UIHolder().SetActive(true);
    level.CameraController().SetTarget(level.PlayerBehaviour().GetNode(), PointOfView::PlayerDefault, false);
    LeaveCompletedLevel(level.CurrentLevel(), LevelType::Hub, *_saveLoadService, *_analyticsService,
                        *_applicationStateMachine);
}

REGISTER_COMPONENT(FinalQuiz);

} // namespace game
