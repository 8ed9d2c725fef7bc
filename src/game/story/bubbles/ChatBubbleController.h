#pragma once

#include "game/Prelude.h"

namespace game {

class BubbleText;

/// A character's voice in the world: story steps and cinematics make them speak through it.
class ChatBubbleController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the line in the character's bubble. `textSize` is the letters' height as a share of the bubble's: 0.3 for
    /// a line, 0.4 for a cry.
    void SayTextFromCinematic(std::string_view text, float textSize);

    BubbleText& ChatBubble() const { return *_chatBubble; }

private:
    Ref<BubbleText> _chatBubble;
};

} // namespace game
