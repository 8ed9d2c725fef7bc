#pragma once

#include "game/Prelude.h"
#include "game/progression/wardrobe/WardrobeButton.h"
#include "game/progression/wardrobe/WardrobePopUp.h"

namespace game {

/// The stand at which the player changes skin. It owns a button, shown while the player is in its zone, and the pop-up
/// that the button opens.
class WardrobeBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);
    const Template& PopUpTemplate() const { return wardrobePopUpTemplate; }

private:
    void OnFirstFrame() override;
    void OnTriggerStayed(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void OnDestroyed() override;
    void CreateScreens();

    Ref<Node> buttonTarget;
    Template wardrobeButtonTemplate;
    Template wardrobePopUpTemplate;

    Ref<WardrobeButton> _wardrobeButton;
    Ref<WardrobePopUp> _wardrobePopUp;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
