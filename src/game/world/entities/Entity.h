#pragma once

#include "game/Prelude.h"

namespace game {

/// Something on a tile that can make an entrance.
class Entity : public Component {
public:
    virtual void PlaySpawnAnimation(float /*delay*/) {}
};

} // namespace game
