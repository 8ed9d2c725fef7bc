#pragma once

#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// For presentations: each press of P shows the next of its messages.
class ChainTextPopUp final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<Text> _text;
    std::vector<std::string> _messages;
    float scaleDuration = 0.5f;
    Ease scaleEase = Ease::OutElastic;
    float popUpScale = 0.9f;
    int _currentMessage = -1;
};

} // namespace game
