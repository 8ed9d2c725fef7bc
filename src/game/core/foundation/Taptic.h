#pragma once

#include "game/Prelude.h"

namespace game {

enum class TapticType { Light, Medium, Heavy, SoftImpact, RigidImpact, Warning, Failure, Success, Selection, Default };

/// Plays vibration pulses, at most one in half a second of game time. A pulse that comes too soon is dropped.
class Taptic {
public:
    static bool TapticOn();
    static void SetTapticOn(bool value);

    static void PlayTaptic(TapticType type);

    static void Light() { PlayTaptic(TapticType::Light); }
    static void Medium() { PlayTaptic(TapticType::Medium); }
    static void Heavy() { PlayTaptic(TapticType::Heavy); }
    static void SoftImpact() { PlayTaptic(TapticType::SoftImpact); }
    static void RigidImpact() { PlayTaptic(TapticType::RigidImpact); }
    static void Warning() { PlayTaptic(TapticType::Warning); }
    static void Failure() { PlayTaptic(TapticType::Failure); }
    static void Success() { PlayTaptic(TapticType::Success); }
    static void Selection() { PlayTaptic(TapticType::Selection); }
    static void Default() { PlayTaptic(TapticType::Default); }

private:
    static constexpr double MinimumGap = 0.5;

    double lastPlayed = 0;
};

} // namespace game
