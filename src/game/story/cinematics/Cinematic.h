#pragma once

#include "game/Prelude.h"

namespace game {

/// A staged scene, as those who wait for its end see it.
class Cinematic : public Component {
public:
    Event<> OnComplete;
};

} // namespace game
