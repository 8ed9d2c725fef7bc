#pragma once

#include "game/Prelude.h"

namespace game {

/// Makes a coin counter jump whenever its count grows. Whoever owns the count calls `Coins_OnValueChanged`.
class CoinsPulseUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Coins_OnValueChanged(int coinsCount);

private:
    std::vector<Ref<Node>> pulseObjects;
    /// The scale each object springs from, and the one it settles at.
    Vec2 pulseMinMax{1, 1.25f};
    float pulseDuration = 0.5f;
    int previousCoinsCount = 0;
    TweenSequence _pulse;
};

} // namespace game
