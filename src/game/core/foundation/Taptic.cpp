#include "game/core/foundation/Taptic.h"

#include "engine/platform/Haptics.h"

namespace game {

bool Taptic::TapticOn() {
    return Global<Haptics>().enabled;
}

void Taptic::SetTapticOn(bool value) {
    Global<Haptics>().enabled = value;
}

void Taptic::PlayTaptic(TapticType type) {
    Taptic& gate = Global<Taptic>();
    if (!TapticOn() || Time::Now() < gate.lastPlayed + MinimumGap) return;

    gate.lastPlayed = Time::Now();
    // The device has a pattern under each of these names.
    Global<Haptics>().Play(ParseEnum<HapticPulse>(EnumName(type)).value_or(HapticPulse::Default));
}

} // namespace game
