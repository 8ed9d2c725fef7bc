/*
 * Gives a trigger zone its button and pop-up and ties the two together. Once the factory is ready,
 * CreateScreens makes both and routes the button's click to the pop-up's Show. The trigger
 * callbacks then show the button while the player stays and hide it when the player leaves.
 */
#include "game/progression/wardrobe/WardrobeBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/ui/UIController.h"

namespace game {

void WardrobeBehaviour::Describe(Fields& fields) {
    fields.Required("buttonTarget", buttonTarget);
    fields.Required("wardrobeButtonTemplate", wardrobeButtonTemplate);
    fields.Required("wardrobePopUpTemplate", wardrobePopUpTemplate);
}

void WardrobeBehaviour::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void WardrobeBehaviour::OnFirstFrame() {
    // Until the factory reports that it is ready both references stay empty, which is why the
    // trigger handlers test them.
    _gameFactory->WhenInitialized(*this, &WardrobeBehaviour::CreateScreens);
}

void WardrobeBehaviour::CreateScreens() {
    _wardrobeButton = wardrobeButtonTemplate.Instantiate<WardrobeButton>(&UIController::Instance()->GetNode());
    _wardrobePopUp = wardrobePopUpTemplate.Instantiate<WardrobePopUp>();
    _wardrobeButton->GetNode().SetActive(false);
    _wardrobePopUp->GetNode().SetActive(false);
    _wardrobeButton->Initialize(*buttonTarget);
    _wardrobePopUp->Initialize(*_gameFactory, *_saveLoadService);
    _wardrobeButton->OnButtonClick.Subscribe(*_wardrobePopUp, &WardrobePopUp::Show);
}

void WardrobeBehaviour::OnTriggerStayed(Collider& other) {
    // Runs repeatedly while the player stays, so the button returns by itself after the pop-up
    // closes.
    if (_wardrobePopUp && !_wardrobePopUp->IsShowed() && other.GetComponent<PlayerBehaviour>()) _wardrobeButton->Show();
}

void WardrobeBehaviour::OnTriggerExited(Collider& other) {
    if (_wardrobeButton && other.GetComponent<PlayerBehaviour>()) _wardrobeButton->Hide();
}

// Both screens sit on nodes of their own, so they are destroyed by hand; either may be missing if
// CreateScreens has not run.
void WardrobeBehaviour::OnDestroyed() {
    if (_wardrobePopUp) _wardrobePopUp->GetNode().Destroy();
    if (_wardrobeButton) _wardrobeButton->GetNode().Destroy();
}

REGISTER_COMPONENT(WardrobeBehaviour);

} // namespace game
