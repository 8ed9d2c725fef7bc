/*
 * Turns the state of a card's toggle into its look and reports the choice. A click or Select
 * changes the toggle, and OnToggled then raises OnSelected and plays the selected look, or plays
 * the way back. Both looks go through RestartSequence, so a new animation replaces the one before
 * it.
 */
#include "game/progression/character/CharacterViewBehaviour.h"

namespace game {

namespace {
constexpr float SelectedScale = 1.15f;
constexpr float SelectTime = 1;
constexpr float UnselectTime = 0.5f;
} // namespace

void CharacterViewBehaviour::Describe(Fields& fields) {
    fields.Required("characterImage", characterImage);
    fields.Required("selectedEffectImage", selectedEffectImage);
    fields.Required("startCharacterType", startCharacterType);
    fields.Check(GetComponent<Toggle>(), "a character card needs a Toggle on its node");
}

void CharacterViewBehaviour::OnWake() {
    _selectToggle = RequireComponent<Toggle>();
    // Both rest scales are stored before any animation touches them. Targets are worked out from
    // these, so an image at 1 goes to 1.15 each time instead of growing further with every
    // selection.
    _characterImageDefaultScale = characterImage->GetNode().LocalScale();
    _selectedEffectImageDefaultScale = selectedEffectImage->GetNode().LocalScale();
    _selectToggle->OnValueChanged.Subscribe(*this, &CharacterViewBehaviour::OnToggled);
    selectedEffectImage->GetNode().SetActive(false);
}

void CharacterViewBehaviour::OnToggled(bool isOn) {
    // The chosen card cannot be clicked off again; it takes clicks once more when it loses the
    // choice.
    _selectToggle->SetInteractable(!isOn);
    if (!isOn) return ShowUnselected();
    OnSelected.Raise(startCharacterType);
    ShowSelected();
}

void CharacterViewBehaviour::ShowSelected() {
    Node& glow = selectedEffectImage->GetNode();
    glow.SetActive(true);
    RestartSequence()
        .Append(tween::Scale(characterImage->GetNode(), _characterImageDefaultScale * SelectedScale, SelectTime))
        .Join(tween::Fade(*characterImage, 1, SelectTime))
        .Join(tween::Fade(*selectedEffectImage, 1, SelectTime))
        .Join(tween::Scale(glow, _selectedEffectImageDefaultScale * SelectedScale, SelectTime).From(Vec3(0)));
}

void CharacterViewBehaviour::ShowUnselected() {
    RestartSequence()
        .Append(tween::Scale(characterImage->GetNode(), _characterImageDefaultScale, UnselectTime))
        .Join(tween::Fade(*selectedEffectImage, 0, UnselectTime))
        .OnComplete(*this, [this] { selectedEffectImage->GetNode().SetActive(false); });
}

TweenSequence CharacterViewBehaviour::RestartSequence() {
    _currentSequence.Kill();
    _currentSequence = tween::Sequence(*this);
    _currentSequence.SetUnscaled().SetEase(Ease::InSine);
    return _currentSequence;
}

REGISTER_COMPONENT(CharacterViewBehaviour);

} // namespace game
