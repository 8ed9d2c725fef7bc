#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks a prop that may face any way, so that its copies do not look alike.
class RandomRotatorTrigger final : public Component {
public:
    void GiveRandomRotation();
};

/// Turns every such prop of the scene, for whoever makes a level.
class RandomRotationGiver final : public Component {
public:
    void GiveRotation();
};

} // namespace game
