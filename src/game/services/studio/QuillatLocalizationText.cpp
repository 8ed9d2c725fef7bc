#include "game/services/studio/QuillatLocalizationText.h"

#include "engine/canvas/text/LetterCase.h"
#include "game/services/studio/QuillatLocalization.h"

namespace QuillatSpace {

REGISTER_COMPONENT(QuillatLocalizationText);

void QuillatLocalizationText::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Optional("textTransformation", textTransformation);
    fields.Optional("textComponent", textComponent);
}

void QuillatLocalizationText::OnFirstFrame() {
    if (!textComponent) textComponent = GetComponent<Text>();
    if (!textComponent) return Log::Error("No Text component attached!!");

    std::string text = QuillatLocalization::GetLocalizedText(key);
    if (QuillatLocalization::keyNotFound()) text = textComponent->GetText();
    if (textTransformation == TextTransformation::ToLower) text = ToLowerCase(text);
    if (textTransformation == TextTransformation::ToUpper) text = ToUpperCase(text);
    textComponent->SetText(text);
}

} // namespace QuillatSpace
