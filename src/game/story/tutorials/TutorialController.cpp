/*
 * Keeps a list of hints and the index of the current one, which a touch stops. The first frame
 * stops them all, so a hint appears only when ShowTutorial picks it.
 */
#include "game/story/tutorials/TutorialController.h"

#include "game/core/foundation/InputSystem.h"
#include "game/story/tutorials/TutorialItem.h"

namespace game {

void TutorialController::Describe(Fields& fields) {
    fields.Optional("tutorialItems", tutorialItems);
    fields.Optional("currentTutorialNumber", currentTutorialNumber);
    // An empty list passes with any index, since HideTutorial returns before it looks one up.
    // Otherwise the index must be in range from the start, because a touch can come before the
    // first ShowTutorial.
    fields.Check(tutorialItems.empty() ||
                     (currentTutorialNumber >= 0 && currentTutorialNumber < static_cast<int>(tutorialItems.size())),
                 "currentTutorialNumber must be an index of tutorialItems");
}

void TutorialController::OnFirstFrame() {
    if (InputSystem::HasInstance())
        InputSystem::Instance()->OnTouch.Subscribe(*this, &TutorialController::HideTutorial);
    for (const Ref<TutorialItem>& item : tutorialItems) {
        // An entry may be an empty reference; it keeps its number but shows nothing.
        if (item) item->Stop();
    }
}

void TutorialController::ShowTutorial(int levelNumber) {
    if (levelNumber < 0 || levelNumber >= static_cast<int>(tutorialItems.size())) return;
    currentTutorialNumber = levelNumber;
    if (const Ref<TutorialItem>& item = tutorialItems[levelNumber]) item->Play();
}

void TutorialController::HideTutorial() {
    if (tutorialItems.empty()) return;
    if (const Ref<TutorialItem>& item = tutorialItems.at(currentTutorialNumber)) item->Stop();
}

REGISTER_COMPONENT(TutorialController);

} // namespace game
