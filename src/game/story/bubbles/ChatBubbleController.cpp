/*
 * Passes a character's lines on to its BubbleText, where a new line replaces the one being said.
 */
#include "game/story/bubbles/ChatBubbleController.h"

#include "game/story/bubbles/BubbleText.h"

namespace game {

void ChatBubbleController::Describe(Fields& fields) {
    fields.Required("_chatBubble", _chatBubble);
}

void ChatBubbleController::SayTextFromCinematic(std::string_view text, float textSize) {
    _chatBubble->EnableBubble(text, textSize);
}

REGISTER_COMPONENT(ChatBubbleController);

} // namespace game
