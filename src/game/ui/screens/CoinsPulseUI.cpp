/*
 * Compares each reported count with the last one and, on a rise, restarts one elastic scale
 * sequence over all the objects together.
 */
#include "game/ui/screens/CoinsPulseUI.h"

namespace game {

void CoinsPulseUI::Describe(Fields& fields) {
    fields.Required("pulseObjects", pulseObjects);
    fields.Optional("pulseMinMax", pulseMinMax);
    fields.Optional("pulseDuration", pulseDuration);
    fields.Optional("previousCoinsCount", previousCoinsCount);
}

void CoinsPulseUI::Coins_OnValueChanged(int coinsCount) {
    if (coinsCount > previousCoinsCount) {
        // A pulse still running would fight the new one over the same scales.
        _pulse.Kill();
        _pulse = tween::Sequence(*this);
        for (const Ref<Node>& pulsing : pulseObjects)
            _pulse.Join(tween::Scale(*pulsing, pulseMinMax.y, pulseDuration)
                            .From(Vec3(pulseMinMax.x))
                            .SetEase(Ease::OutElastic));
    }
    // Stored on a drop too: 10 to 4 is still, then 4 to 6 pulses.
    previousCoinsCount = coinsCount;
}

REGISTER_COMPONENT(CoinsPulseUI);

} // namespace game
