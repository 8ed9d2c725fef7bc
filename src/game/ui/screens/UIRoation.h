#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Keeps its node turning about its forward axis while it is enabled.
class UIRoation : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Degrees a second.
    float rotationSpeed = 0;
};

} // namespace game
