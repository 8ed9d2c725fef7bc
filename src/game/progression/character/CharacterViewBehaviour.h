#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Toggle.h"
#include "game/Prelude.h"
#include "game/progression/character/StartCharacterType.h"

namespace game {

/// One card of the character choice, which swells and glows while it is the chosen one.
class CharacterViewBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Select() { RequireComponent<Toggle>().SetOn(true); }

    Event<StartCharacterType> OnSelected;

private:
    void OnWake() override;
    void OnToggled(bool isOn);
    void ShowSelected();
    void ShowUnselected();
    /// Replaces the running animation with an empty one.
    TweenSequence RestartSequence();

    Ref<Image> characterImage;
    Ref<Image> selectedEffectImage;
    StartCharacterType startCharacterType = StartCharacterType::Boy;

    Ref<Toggle> _selectToggle;
    Vec3 _characterImageDefaultScale{1};
    Vec3 _selectedEffectImageDefaultScale{1};
    TweenSequence _currentSequence;
};

} // namespace game
