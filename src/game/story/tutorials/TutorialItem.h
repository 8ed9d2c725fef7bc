#pragma once

#include "game/Prelude.h"

namespace game {

/// A hint on the screen that can be played and stopped.
class TutorialItem : public Component {
public:
    /// Shows the hint.
    virtual void Play();
    /// Hides it.
    virtual void Stop();
};

} // namespace game
