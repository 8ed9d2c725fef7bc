#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps its node's rectangle clear of the screen's cut-outs. Unlike `SafeAreaLayout`, it leaves no room for a banner.
class SafeArea final : public Component {
private:
    void OnWake() override;
};

} // namespace game
