/*
 * Registers the component and requires its bubble, text and text size from content.
 */
#include "game/ui/world/TextPopUp.h"

namespace game {

void TextPopUp::Describe(Fields& fields) {
    fields.Required("bubbleText", bubbleText);
    fields.Required("text", text);
    fields.Required("textSize", textSize);
}

REGISTER_COMPONENT(TextPopUp);

} // namespace game
