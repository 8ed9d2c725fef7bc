#pragma once

#include "game/Prelude.h"

namespace game {

/// Fits its node's rectangle into the safe area, above the banner, when it wakes.
class SafeAreaLayout final : public Component {
public:
    void Describe(Fields& fields) override;

    void ApplySafeArea() const;

private:
    void OnWake() override { ApplySafeArea(); }
};

} // namespace game
