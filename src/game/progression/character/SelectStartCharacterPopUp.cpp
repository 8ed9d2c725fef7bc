/*
 * Asks a new player for a character and a name, or just applies the saved choice and removes
 * itself. OnFirstFrame decides which by StartSkinIsSelected. Open connects the cards, the name
 * field and the buttons, whose events fill _startCharacterType and _name. Continue turns down an
 * empty name; otherwise it sets the skin, saves the choice, closes the pop-up and announces that
 * the selection is complete.
 */
#include "game/progression/character/SelectStartCharacterPopUp.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/skins/PlayerSkinBehaviour.h"
#include "game/progression/character/RandomNameService.h"

namespace game {

namespace {
// An index, so this is the second card; Describe asks for at least two cards because of it.
constexpr std::size_t PreselectedCard = 1;
constexpr float PulseScale = 1.2f;
constexpr float PulseTime = 1.4f;
constexpr float ShakeTime = 1;
constexpr tween::Shake RandomButtonShake{.strength = 8, .vibrato = 8, .randomness = 120};
constexpr tween::Shake NameFieldShake{.strength = 10, .vibrato = 10, .randomness = 120};
constexpr float TooltipScaleTime = 0.4f;
constexpr float TooltipStayTime = 2;
constexpr float CloseTime = 0.75f;
} // namespace

void SelectStartCharacterPopUp::Describe(Fields& fields) {
    fields.Required("contentCanvasGroup", contentCanvasGroup);
    fields.Required("continueButton", continueButton);
    fields.Required("randomNameButton", randomNameButton);
    fields.Required("nameInputField", nameInputField);
    fields.Required("tooltipTextTransform", tooltipTextTransform);
    fields.Required("characterViewBehaviours", characterViewBehaviours);
    fields.Required("pathHintBehaviour", pathHintBehaviour);
    fields.Required("target", target);
    fields.Optional("girlObjects", girlObjects);
    fields.Optional("boyObjects", boyObjects);
    fields.Check(characterViewBehaviours.size() > PreselectedCard, "there must be two character cards or more");
    fields.Check(GetComponent<ToggleGroup>(), "the character choice needs a ToggleGroup on its node");
}

void SelectStartCharacterPopUp::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void SelectStartCharacterPopUp::OnFirstFrame() {
    if (!_saveLoadService->Data().PlayerData.StartSkinIsSelected.Value()) return Open();
    // The scene objects are not remembered themselves, so they are set again from the saved skin.
    ApplyCharacterObjects();
    GetNode().Destroy();
}

void SelectStartCharacterPopUp::Open() {
    // Has to come before the Select call below, whose OnSelected brings _startCharacterType in
    // line with the preselected card.
    for (const Ref<CharacterViewBehaviour>& card : characterViewBehaviours)
        card->OnSelected.Subscribe(*this, [this](StartCharacterType type) { _startCharacterType = type; });
    // Typing and submitting both store the text, so _name follows the field either way.
    const auto keepName = [this](const std::string& text) { _name = text; };
    nameInputField->OnValueChanged.Subscribe(*this, keepName);
    nameInputField->OnSubmit.Subscribe(*this, keepName);
    continueButton->OnClicked.Subscribe(*this, &SelectStartCharacterPopUp::Continue);
    randomNameButton->OnClicked.Subscribe(*this, &SelectStartCharacterPopUp::DrawName);
    // The rest positions are taken before the first shake, so that later shakes can start from
    // them.
    _nameFieldRest = nameInputField->GetNode().LocalPosition();
    _randomButtonRest = randomNameButton->GetNode().LocalPosition();

    Node& pulsing = continueButton->GetNode();
    tween::Scale(pulsing, pulsing.LocalScale() * PulseScale, PulseTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
    characterViewBehaviours[PreselectedCard]->Select();
    // Shrunk to nothing, the tooltip stays out of sight until AskForName scales it up.
    tooltipTextTransform->SetLocalScale(0);
}

void SelectStartCharacterPopUp::DrawName() {
    // Any type other than Girl draws from the boys' list.
    _name = _startCharacterType == StartCharacterType::Girl ? RandomNameService::GetRandomGirlsName()
                                                            : RandomNameService::GetRandomBoyName();
    // _name is already set above, so the drawn name counts even if setting the text raises no
    // event.
    nameInputField->SetText(_name);
    Node& button = randomNameButton->GetNode();
    tween::Kill(button);
    // A killed shake can leave the button off its place. Without this step, quick clicks would let
    // it wander.
    button.SetLocalPosition(_randomButtonRest);
    tween::ShakePosition(button, ShakeTime, RandomButtonShake);
}

void SelectStartCharacterPopUp::Continue() {
    // Both are tested because _name is what gets saved, while the field is what the player sees.
    if (_name.empty() || nameInputField->GetText().empty()) return AskForName();

    _gameFactory->GameController().PlayerBehaviour().PlayerSkinBehaviour().UnlockAndSetSkin(
        _startCharacterType == StartCharacterType::Girl ? PlayerSkinType::Girl : PlayerSkinType::Boy);
    PlayerData& player = _saveLoadService->Data().PlayerData;
    // This is the flag OnFirstFrame reads, so the choice is not offered again for this save.
    player.StartSkinIsSelected.SetValue(true);
    player.Name.SetValue(_name);

    // Reads the skin from the save data, not from _startCharacterType, and so follows
    // UnlockAndSetSkin.
    ApplyCharacterObjects();
    // Only starts the fade; the path is shown and OnSelectComplete raised at once, while the
    // pop-up is still fading out.
    Close();
    pathHintBehaviour->ShowPath(*target);
    OnSelectComplete.Raise();
}

void SelectStartCharacterPopUp::AskForName() {
    _emptyNameSequence.Kill();
    Node& field = nameInputField->GetNode();
    // The killed sequence may have stopped in mid-shake, so the field goes back to its place
    // first.
    field.SetLocalPosition(_nameFieldRest);
    _emptyNameSequence = tween::Sequence(*this)
                             .Append(tween::ShakePosition(field, ShakeTime, NameFieldShake))
                             .Join(tween::Scale(*tooltipTextTransform, 1, TooltipScaleTime).From(Vec3(0)))
                             .AppendInterval(TooltipStayTime)
                             .Append(tween::Scale(*tooltipTextTransform, 0, TooltipScaleTime))
                             .SetEase(Ease::InOutSine)
                             .SetUnscaled();
}

void SelectStartCharacterPopUp::ApplyCharacterObjects() const {
    // Any skin other than Boy shows the girl's objects.
    const bool isBoy = _saveLoadService->Data().PlayerData.CurrentSkinType.Value() == PlayerSkinType::Boy;
    for (const Ref<Node>& object : girlObjects) object->SetActive(!isBoy);
    for (const Ref<Node>& object : boyObjects) object->SetActive(isBoy);
}

void SelectStartCharacterPopUp::Close() {
    // The listeners on the cards and buttons go before the fade, so a second click within its 0.75
    // s cannot run Continue again. The cards lose only this pop-up's listener, the buttons all of
    // theirs.
    for (const Ref<CharacterViewBehaviour>& card : characterViewBehaviours) card->OnSelected.Unsubscribe(*this);
    continueButton->OnClicked.Clear();
    randomNameButton->OnClicked.Clear();
    contentCanvasGroup->SetTakesInput(false);
    tween::Fade(*contentCanvasGroup, 0, CloseTime).SetEase(Ease::Linear).SetUnscaled().OnComplete(*this, [this] {
        GetNode().Destroy();
    });
}

REGISTER_COMPONENT(SelectStartCharacterPopUp);

} // namespace game
