/*
 * Drops a pulse asked for within 0.45 seconds of the last one played, on a clock that callers
 * share.
 */
#include "game/player/feedback/TapticHelper.h"

namespace game {

void TapticHelper::PlayTaptic(TapticType) {
    constexpr double DelayBetweenPlayingTaptics = 0.45;
    double& lastTime = Global<TapticHelper>()._lastTimePLayerTaptic;
    if (Time::Now() - lastTime <= DelayBetweenPlayingTaptics) return;
    lastTime = Time::Now();
    Taptic::PlayTaptic(TapticType::Light);
}

} // namespace game
