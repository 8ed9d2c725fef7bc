/*
 * Steps through a list of messages by key, popping each one in with a scale tween.
 */
#include "game/ui/hud/ChainTextPopUp.h"

#include "engine/input/Input.h"

namespace game {

void ChainTextPopUp::Describe(Fields& fields) {
    fields.Required("_text", _text);
    fields.Optional("_messages", _messages);
    fields.Optional("scaleDuration", scaleDuration);
    fields.Optional("scaleEase", scaleEase);
    fields.Optional("popUpScale", popUpScale);
}

void ChainTextPopUp::OnFrame() {
    if (!Input::WasPressed(CharacterKey('p'))) return;
    // The index starts at -1, so the first press shows message 0. With three messages the fourth
    // press hides the text, and it stays hidden after that.
    const bool hasMessage = ++_currentMessage < std::ssize(_messages);
    _text->GetNode().SetActive(hasMessage);
    if (!hasMessage) return;
    _text->SetText(_messages[_currentMessage]);
    tween::Scale(_text->GetNode(), 1, scaleDuration).From(Vec3(popUpScale)).SetEase(scaleEase);
}

REGISTER_COMPONENT(ChainTextPopUp);

} // namespace game
