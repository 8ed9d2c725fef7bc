#pragma once

#include "game/Prelude.h"

namespace game {

/// Destroys its node a while after it is enabled.
class AutoDestroy final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;

    float delayInSeconds = 1;
};

} // namespace game
