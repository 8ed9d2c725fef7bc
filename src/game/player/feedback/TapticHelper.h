#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/Taptic.h"

namespace game {

/// For pulses that may be asked for in every frame.
class TapticHelper {
public:
    /// A light pulse, whatever the type, and only every so often.
    static void PlayTaptic(TapticType tapticType);

private:
    double _lastTimePLayerTaptic = -std::numeric_limits<double>::infinity();
};

} // namespace game
