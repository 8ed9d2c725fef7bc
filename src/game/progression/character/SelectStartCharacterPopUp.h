#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/InputField.h"
#include "game/Prelude.h"
#include "game/progression/character/CharacterViewBehaviour.h"
#include "game/world/hints/PathHintBehaviour.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// Asks a new player for a character and a name. Once that is saved, it only shows that character's scenery and goes.
class SelectStartCharacterPopUp final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    Event<> OnSelectComplete;

private:
    void OnFirstFrame() override;
    void Open();
    void DrawName();
    void Continue();
    void AskForName();
    void ApplyCharacterObjects() const;
    void Close();

    Ref<CanvasGroup> contentCanvasGroup;
    Ref<Button> continueButton;
    Ref<Button> randomNameButton;
    Ref<InputField> nameInputField;
    Ref<Node> tooltipTextTransform;
    std::vector<Ref<CharacterViewBehaviour>> characterViewBehaviours;
    Ref<PathHintBehaviour> pathHintBehaviour;
    Ref<Node> target;
    std::vector<Ref<Node>> girlObjects;
    std::vector<Ref<Node>> boyObjects;

    StartCharacterType _startCharacterType = StartCharacterType::Boy;
    std::string _name;
    Tween _emptyNameSequence;
    // A shake that is cut short would leave its node astray, so each starts from here.
    Vec3 _nameFieldRest;
    Vec3 _randomButtonRest;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
