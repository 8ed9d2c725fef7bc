#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps its node square to the main camera, looking the way that it looks.
class LookAtCamera final : public Component {
private:
    /// After the camera has moved.
    int ExecutionOrder() const override { return 1000; }
    void OnLateFrame() override;
};

} // namespace game
