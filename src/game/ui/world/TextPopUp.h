#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/story/bubbles/BubbleText.h"

namespace game {

/// Shows a speech bubble when something enters its node's trigger, and hides it when that leaves.
class TextPopUp final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEntered(Collider&) override { bubbleText->EnableBubble(text, textSize); }
    void OnTriggerExited(Collider&) override { bubbleText->Hide(); }

    Ref<BubbleText> bubbleText;
    std::string text;
    float textSize = 0;
};

} // namespace game
