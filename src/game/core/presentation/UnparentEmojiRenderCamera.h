#pragma once

#include "game/Prelude.h"

namespace game {

/// Switches a camera off when the panel above this node hides.
class UnparentEmojiRenderCamera final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("cam", cam); }

private:
    void OnWake() override;

    Ref<Node> cam;
};

} // namespace game
