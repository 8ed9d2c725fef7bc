#pragma once

#include "game/Prelude.h"

namespace game {

/// A decoy at an end of the wardrobe's carousel: a lock, and a floating question mark in place of a skin.
class FakeSkinView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Ref<Node> lockIcon;
    Ref<Node> questionIcon;
};

} // namespace game
