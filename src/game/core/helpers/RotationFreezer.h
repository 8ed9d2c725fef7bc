#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns its node against the target's yaw, so that a child of the target keeps its heading.
class RotationFreezer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<Node> target;
    /// The heading to keep, in degrees.
    float addNumber = 0;
};

} // namespace game
